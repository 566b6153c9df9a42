<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     À propos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. Tous droits réservés.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Informations sur le produit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Informations système&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>S.E.&#xa0;:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contacter le support</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">La licence n&apos;a pas pu être ouverte&#xa0;: aucun programme d&apos;affichage des documents PDF n&apos;a été trouvé.
Le document se trouve ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">La page du support n&apos;a pas pu être ouverte&#xa0;: aucun navigateur web n&apos;a été trouvé.
L&apos;adresse est&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>La mise à jour n&apos;a pas pu être préparée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>Les informations de version sur le serveur de mise à jour ne sont pas valides.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>ce n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>La base de données des enregistrements %1 n&apos;a pas pu être lue&#xa0;: %2. Elle a été conservée telle quelle sous %3, et une nouvelle base de données des enregistrements a été créée. Les enregistrements d&apos;effacements mis de côté entre-temps y ont été écrits. Les enregistrements qui ne figurent que dans l&apos;ancien fichier ne sont pas affichés&#xa0;; ils peuvent encore y être lus avec les outils de SQLite.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Mise à jour installée avec succès</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>La mise à jour de Vantor File Eraser a été téléchargée et installée avec succès.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Cliquez sur OK et redémarrez Vantor File Eraser pour utiliser la version mise à jour.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processus interrompu</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processus terminé</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> effacés</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Processus échoué</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherche les traces d&apos;utilisation, comme les traces Internet des navigateurs, les traces système de macOS et les traces des applications créées pendant l&apos;utilisation du Mac. Cette option recherche et efface toutes les traces pour protéger votre vie privée.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacer les traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Traces d&apos;applications     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Activité de navigation     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Traces du système     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez des éléments et cliquez sur «&#xa0;Effacer maintenant&#xa0;» pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Recherche les traces d&apos;utilisation, comme les traces Internet des navigateurs, les traces système de cet ordinateur et les traces des applications créées pendant l&apos;utilisation de cet ordinateur. Cette option recherche et efface toutes les traces pour protéger votre vie privée.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacez l&apos;espace libre de vos volumes pour supprimer définitivement les données effacées. Les données existantes du volume ne sont pas touchées. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Sélectionnez le volume et cliquez sur «&#xa0;Effacer maintenant&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> libres sur </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogue</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Confirmer pour continuer</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Confirmer l&apos;effacement</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Cette action efface définitivement les données sélectionnées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>Volume sélectionné&#xa0;:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Volumes sélectionnés&#xa0;:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Points de montage laissés intacts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Éléments d&apos;autres utilisateurs laissés intacts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Traces du compte&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Glissez-déposez les fichiers à effacer</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Rechercher &amp;&amp; effacer</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Rechercher &amp;&amp; effacer</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Glissez-déposez des fichiers/dossiers dans la zone ci-dessous ou cliquez sur «&#xa0;Choisir un fichier&#xa0;» pour les ajouter.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Utilisez «&#xa0;Rechercher &amp;amp; effacer&#xa0;» pour trouver et effacer des fichiers précis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>icône.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Ajouter un fichier ou un dossier</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Sélection à effacer</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Sélectionnez les fichiers/dossiers à effacer.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>Les fichiers système ne sont pas ajoutés à la liste d&apos;effacement. Vous ne pouvez effacer que des données utilisateur.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Choisir un fichier ou un dossier</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Choisir un dossier</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Rechercher &amp; effacer</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>Les fichiers système ne sont pas ajoutés à la liste d&apos;effacement. Vous ne pouvez effacer que des données utilisateur.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Aucun résultat trouvé.</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>Ces éléments n&apos;ont pas été ajoutés, car leurs noms ne peuvent pas être lus exactement&#xa0;:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>Ces éléments n&apos;ont pas été ajoutés&#xa0;: un nom déposé sous forme de texte ne peut pas contenir de saut de ligne. Déposez les fichiers eux-mêmes ou ajoutez-les avec «&#xa0;Ajouter&#xa0;»&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Espace total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>FullDiskAccess</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Accorder l&apos;accès complet au disque</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Ouvrir Confidentialité et sécurité</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Ouvrir l&apos;accès complet au disque</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>Pour effacer vos données en toute sécurité, vous devez accorder l&apos;accès complet au disque.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Allez dans l&apos;onglet «&#xa0;Confidentialité&#xa0;» de la fenêtre «&#xa0;Sécurité et confidentialité&#xa0;».</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Cliquez sur l&apos;icône du cadenas et saisissez votre mot de passe administrateur.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Allez dans «&#xa0;Accès complet au disque&#xa0;» et cochez «&#xa0;VantorFileEraser&#xa0;».</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Redémarrez l&apos;application pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3.</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4.</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enable the slider displayed against &apos;VantorFileEraser&apos; and enter administrator password when prompted.</source>
        <translation>Activez le curseur affiché en regard de «&#xa0;VantorFileEraser&#xa0;» et saisissez le mot de passe administrateur lorsqu&apos;il est demandé.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Cochez «&#xa0;VantorFileEraser&#xa0;».</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>Redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Redémarrez «&#xa0;Vantor File Eraser&#xa0;» après avoir
accordé l&apos;accès complet au disque</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>Aucun programme de messagerie n&apos;a pu être ouvert.
Veuillez écrire à&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>La page n&apos;a pas pu être ouverte ici.
Elle se trouve à l&apos;adresse&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>Le document n&apos;a pas pu être ouvert&#xa0;: aucun programme permettant de l&apos;afficher n&apos;a été trouvé.
Le document se trouve ici&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab n&apos;a pas pu lister les tâches planifiées&#xa0;: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab n&apos;a pas accepté la nouvelle tâche&#xa0;: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>Le fichier de tâche %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>Le fichier de tâche %1 ne décrit pas une tâche complète.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron n&apos;est pas installé sur ce système (le programme crontab est introuvable).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>le nom du dossier &quot;%1&quot; contient un saut de ligne ou un autre caractère de contrôle, qu&apos;une ligne crontab ne peut pas contenir. Renommez le dossier (ou utilisez le programme depuis un autre dossier) et planifiez de nouveau la tâche.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>le paramètre %1 (&quot;%2&quot;) contient un saut de ligne ou un autre caractère de contrôle, qu&apos;une ligne crontab ne peut pas contenir.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>le dossier personnel (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>le dossier de base des données (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>le fichier d&apos;autorisation de l&apos;affichage (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>la racine de l&apos;installation (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>le paramètre %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>le chemin du programme</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>le fichier journal</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 caractères)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>la commande de la tâche fait %1 caractères, plus que cron n&apos;accepte.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>la commande de la tâche fait %1 caractères, plus que cron n&apos;accepte. Ses parties les plus longues&#xa0;: %2. Utilisez des noms de dossiers plus courts à ces endroits (ou déplacez le programme ou le dossier de données vers un chemin plus court) et planifiez de nouveau la tâche.</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogue</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>PageFormat</name>
    <message>
        <source>Bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Adium</source>
        <translation>Adium</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Mozilla Firefox</source>
        <translation>Mozilla Firefox</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <source>iCab</source>
        <translation>iCab</translation>
    </message>
    <message>
        <source>VLC</source>
        <translation>VLC</translation>
    </message>
    <message>
        <source>Adobe Flash Player</source>
        <translation>Adobe Flash Player</translation>
    </message>
    <message>
        <source>MPlayer</source>
        <translation>MPlayer</translation>
    </message>
</context>
<context>
    <name>QDownloadApp</name>
    <message>
        <source>Please wait as this process will take several </source>
        <translation>Veuillez patienter, cette opération prendra de quelques </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>secondes à quelques minutes. </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Temps écoulé&#xa0;: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> Mo sur  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> Mo copiés) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Débit&#xa0;: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> Ko/s </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>La mise à jour n&apos;a pas pu être téléchargée. Vantor File Eraser n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Installation de la mise à jour</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">La mise à jour téléchargée est endommagée ou non valide. Vantor File Eraser n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">La mise à jour n&apos;a pas pu être installée. Vantor File Eraser n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>Vous n&apos;êtes pas autorisé à modifier le dossier de Vantor File Eraser (%1)&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 Mo reçus jusqu&apos;ici)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>La mise à jour téléchargée est endommagée ou non valide.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace disque libre pour installer la mise à jour.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>Vous n&apos;êtes pas autorisé à modifier le dossier de Vantor File Eraser.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>Le programme de la mise à jour téléchargée ne peut pas fonctionner sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>La mise à jour n&apos;a pas pu être installée.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>La mise à jour téléchargée est plus volumineuse qu&apos;une mise à jour de Vantor File Eraser ne peut l&apos;être.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>Aucune page de la nouvelle version n&apos;est configurée pour cette installation.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>La page de la nouvelle version n&apos;a pas pu être ouverte sur cet ordinateur. Ouvrez cette adresse dans un navigateur web pour l&apos;obtenir&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>Traces d&apos;applications</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Application Mac</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Application de chat</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Autre application</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Activité de navigation</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Traces du système</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer maintenant</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>Application du bureau</translation>
    </message>
</context>
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>La base de données des enregistrements n&apos;a pas pu être écrite, et les enregistrements de cet effacement n&apos;ont pas pu être conservés ailleurs non plus. Aucun enregistrement complet de cet effacement n&apos;a été stocké.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>La base de données des enregistrements n&apos;a pas pu être écrite. Les enregistrements de cet effacement ont été conservés dans &quot;%1&quot; et seront écrits dans la base au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Personnaliser le rapport</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Veuillez saisir les informations dans les champs ci-dessous. Ces valeurs figureront dans les rapports générés désormais. Les noms et services restent ceux enregistrés avec chaque effacement&#xa0;; l&apos;en-tête et les images s&apos;appliquent à tout rapport enregistré désormais.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Responsable de l&apos;effacement</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Validateur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Paramètres d&apos;en-tête</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Texte d&apos;en-tête</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Paramètres de signature</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Choisir le technicien</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Choisir le validateur</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Paramètres d&apos;image</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Choisir le logo</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Choisir le filigrane</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Image PNG (120 * 40)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Image PNG (170 * 48)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Image PNG (250 * 300)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Réinitialiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Choisir un dossier</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Fichiers image (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>Impossible d&apos;enregistrer les paramètres du rapport. Vérifiez que le fichier de paramètres est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Informations du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Résumé de l&apos;effacement&#xa0;:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Informations matériel/logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Résumé du processus&#xa0;:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Détails d&apos;effacement et de validation&#xa0;:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>Je déclare par la présente que l&apos;effacement des données a été effectué conformément aux spécifications.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Technicien d&apos;effacement</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validateur</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>Les informations de ce rapport sont protégées numériquement et ont été générées par le processus de profilage Vantor.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor est une innovation de Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Rapport d&apos;effacement détaillé</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Choisissez le type de fichier du rapport</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Veuillez choisir un dossier dans l&apos;arborescence ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Emplacement non valide</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Choisissez un emplacement valide pour enregistrer le rapport.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>Ces rapports n&apos;ont pas pu être enregistrés dans le dossier choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>Le rapport sélectionné a été enregistré.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Effacer fichiers et dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Effacer le volume&#xa0;:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*Pour voir le rapport complet avec ses annexes, enregistrez-le sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser est une innovation de Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>État du processus&#xa0;:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Mode du processus&#xa0;:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>ID du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Identifiant numérique&#xa0;:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Date du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Effacer fichiers et dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Effacer l&apos;espace libre&#xa0;:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Effacer les traces&#xa0;:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Effacé par le planificateur&#xa0;:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Réussis&#xa0;:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Échoués&#xa0;:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nom de l&apos;ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>Version du système&#xa0;:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Adresse MAC&#xa0;:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricant&#xa0;:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Effacé par&#xa0;:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Service&#xa0;:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Validé par&#xa0;:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Effacer fichiers et dossiers (Total&#xa0;: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Effacer l&apos;espace libre (Total&#xa0;: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Effacer les traces (Total&#xa0;: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Effacé par le planificateur (Total&#xa0;: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Réussis&#xa0;: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Échoués&#xa0;: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, espace libre total&#xa0;: %2 octets, espace libre effacé&#xa0;: %3 octets,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Choisir l&apos;emplacement&#xa0;:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> dd MMMM yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Mode du processus&#xa0;:</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Enregistrement du rapport %1 sur %2&#xa0;: %3 lignes sur %4</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>L’image %1 n’a pas été utilisée&#xa0;: elle fait %2 x %3 pixels, et un rapport accepte des images d’au plus %4 x %4 pixels.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... et %1 autres dans le même dossier.</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacement terminé&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Effacement en cours....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Arrêter le processus</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Voulez-vous arrêter le processus en cours&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Configurez une tâche d&apos;effacement qui recherche et efface régulièrement les traces du système, du navigateur et des applications générées pendant l&apos;utilisation.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Sélectionner des fichiers/dossiers</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence&#xa0;:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Exécuter&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrer le mot de passe pour la tâche d&apos;effacement planifiée&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrez ici le mot de passe de votre ordinateur pour que la tâche d&apos;effacement planifiée s&apos;exécute automatiquement, sans attendre que vous saisissiez le mot de passe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tâche démarre automatiquement à l&apos;heure prévue. Le nettoyage suit les réglages définis. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choisir les éléments&#xa0;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Cliquez ici pour modifier les paramètres d&apos;effacement planifié des traces</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Automatisez une tâche d&apos;effacement récurrente. L&apos;effacement suit les paramètres.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Vous avez sélectionné un dossier du système d&apos;exploitation.
Ce dossier ne peut pas être effacé.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>La tâche s&apos;exécutera le %1 de chaque mois. Les mois plus courts sont ignorés.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>La tâche d&apos;effacement n&apos;a pas pu être planifiée. Les fichiers de la tâche n&apos;ont pas pu être écrits ou chargés.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Sélectionnez des fichiers/dossiers pour planifier l&apos;effacement.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">Pour que le planificateur s&apos;exécute automatiquement, il est conseillé d&apos;enregistrer le mot de passe de votre ordinateur.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Sélectionnez des traces pour planifier l&apos;effacement.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>La tâche d&apos;effacement n&apos;a pas pu être planifiée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Configurez une tâche d&apos;effacement qui recherche et efface régulièrement les traces du système, du navigateur et des applications générées pendant l&apos;utilisation.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enregistrez ici le mot de passe de votre compte pour que la tâche d&apos;effacement planifiée s&apos;exécute automatiquement, sans attendre que vous saisissiez le mot de passe.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tâche démarre automatiquement à l&apos;heure prévue. Le système est nettoyé selon les paramètres définis. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">Pour que le planificateur s&apos;exécute automatiquement, il est conseillé d&apos;enregistrer le mot de passe de votre compte.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Compte de la tâche d&apos;effacement planifiée&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tâche s&apos;exécute à l&apos;heure choisie depuis la planification propre à votre compte, en votre nom. Elle ne nécessite aucun mot de passe&#xa0;: aucun n&apos;est demandé ni enregistré.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">c&apos;est un dossier protégé ou il se trouve dans l&apos;un d&apos;eux</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">il se trouve dans un dossier qu&apos;un autre utilisateur peut modifier</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">la liste de tâches n&apos;appartient pas à l&apos;utilisateur ou d&apos;autres peuvent la modifier</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>aucune fréquence ou heure n&apos;est choisie</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">la liste de tâches n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">la liste de tâches n&apos;a pas pu être lue&#xa0;: elle est endommagée ou n&apos;est pas une liste de tâches</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>la liste de tâches dépasserait %1 Mo, le maximum qu&apos;une liste de tâches peut contenir. Choisissez moins d&apos;éléments, ou les dossiers qui les contiennent</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>le nom de %1 contient un caractère de contrôle, qu&apos;une liste de tâches ne peut pas conserver. Renommez-le, ou choisissez le dossier qui le contient</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">la liste de tâches est introuvable&#xa0;: elle a été supprimée ou déplacée après la planification de la tâche. Planifiez de nouveau la tâche</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">la liste de tâches dépasse %1 Mo, le maximum qu&apos;une liste de tâches peut contenir. Planifiez de nouveau la tâche avec moins d&apos;éléments</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">cette entrée n&apos;est pas un chemin complet</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">la liste de tâches est vide&#xa0;: plus rien de ce qu&apos;elle nommait n&apos;est à effacer. Planifiez de nouveau la tâche</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>tout utilisateur</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>le groupe %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>%1 n&apos;a pas pu être examiné (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>le programme %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>le dossier %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>les tâches de l&apos;administrateur s&apos;exécutent en tant que root, et %1 peut modifier %2&#xa0;: la tâche exécuterait en tant que root tout ce qui y est placé. Installez Vantor File Eraser dans un dossier que seul l&apos;administrateur peut modifier (par exemple /opt) et planifiez la tâche depuis ce dossier</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>les fichiers et dossiers</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>les traces</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>L&apos;effacement planifié de %1 lançait Vantor File Eraser depuis %2, où il ne se trouve plus. Il le lance désormais depuis %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>L&apos;effacement planifié de %1 lance Vantor File Eraser depuis %2, où il ne se trouve plus, et n&apos;a pas pu être déplacé vers %3&#xa0;: %4. Planifiez de nouveau la tâche.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>le dossier %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>d&apos;autres utilisateurs peuvent modifier le dossier %1</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>les tâches planifiées sont conservées dans %1, et %2&#xa0;: ce qui s&apos;y trouve irait dans la crontab de cet utilisateur. Planifiez la tâche depuis une session dont le dossier de configuration (XDG_CONFIG_HOME) appartient à cet utilisateur</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>le fichier %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser ne démarre pas en tant que root&#xa0;: ce qu&apos;il exécute et charge n&apos;a pas pu être vérifié, car %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser ne démarre pas en tant que root&#xa0;: %1 peut modifier %2, et tout ce qui y serait placé s&apos;exécuterait en tant que root. Installez Vantor File Eraser dans un dossier que seul l&apos;administrateur peut modifier (comme /opt) et démarrez-le depuis cet emplacement.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>Les tâches planifiées conservées dans %1 ont été laissées telles quelles&#xa0;: %2, et ce qui s&apos;y trouve ne va pas dans la crontab de cet utilisateur.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>L&apos;effacement planifié de %1 conservé dans %2 a été laissé tel quel&#xa0;: le fichier n&apos;appartient pas à cet utilisateur, ou d&apos;autres peuvent le modifier.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>L&apos;effacement planifié de %1 a été laissé tel quel&#xa0;: le dossier de données que nomme sa tâche ne peut pas être utilisé, car %2. Planifiez à nouveau la tâche.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>les traces choisies pour l&apos;effacement planifié n&apos;ont aucune entrée sur cet ordinateur : la tâche n&apos;effacerait donc rien. Choisissez d&apos;autres traces dans les paramètres (Cliquez ici pour modifier les paramètres d&apos;effacement planifié des traces) et planifiez de nouveau la tâche</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>L&apos;effacement planifié de %1 était prévu le %2 et n&apos;a pas eu lieu : l&apos;ordinateur était éteint ou en veille, ou cron ne fonctionnait pas à ce moment-là. Rien n&apos;a été effacé ; la tâche s&apos;exécutera de nouveau à sa prochaine heure.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Rechercher &amp; effacer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nom de fichier&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Séparez plusieurs noms de fichiers par «&#xa0;;&#xa0;» (point-virgule)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Emplacement&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>Le nom de fichier ne peut pas dépasser 64
caractères.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Choisir un fichier ou un dossier</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Choisir un dossier</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Vous avez sélectionné un dossier du système d&apos;exploitation.
Ce dossier ne peut pas être effacé.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Saisissez le nom du fichier à rechercher.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Choisissez l&apos;emplacement où rechercher.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Critères de recherche non valides.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Traces d&apos;applications      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Activité de navigation    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   Traces du système     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Options d&apos;effacement</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algorithme d&apos;effacement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Aucune vérification</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Vérification aléatoire</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Vérification totale</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>Vos paramètres n&apos;ont pas pu être enregistrés dans %1&#xa0;: son disque est peut-être plein ou en lecture seule. Les paramètres enregistrés restent tels quels et les tâches d&apos;effacement planifiées continuent de les utiliser&#xa0;; les nouveaux s&apos;appliquent jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>Une nouvelle version de Vantor File Eraser est disponible. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Une nouvelle version majeure de Vantor File Eraser est disponible. Voulez-vous passer à la nouvelle version&#xa0;?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>L&apos;installation de la nouvelle version de Vantor File Eraser supprimera tous les fichiers de l&apos;ancienne version.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Cliquez sur Installer pour télécharger la nouvelle version de Vantor File Eraser.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ShowUpdateAvail</name>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialogue</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Initialisation de Vantor File Eraser...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initialisation de Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Dossier de données</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>Le dossier de données %1 n&apos;a pas pu être créé (%2). Vantor File Eraser y conserve ses paramètres et les enregistrements de chaque effacement et ne peut pas démarrer sans lui.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">l&apos;enregistrement de transmission %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Effacement planifié non exécuté&#xa0;: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">le programme n&apos;a pas pu être démarré depuis %1</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">l&apos;enregistrement de transmission %1 n&apos;était plus là (un autre démarrage du programme l&apos;a pris ou supprimé)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: le dossier %2 appartient à un autre utilisateur. Vantor File Eraser y conserve ses paramètres et les enregistrements de chaque effacement et ne démarre pas tant qu&apos;un autre utilisateur peut les modifier.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: d&apos;autres utilisateurs peuvent modifier le contenu du dossier %2. Vantor File Eraser y conserve ses paramètres et les enregistrements de chaque effacement et ne démarre pas tant qu&apos;un autre utilisateur peut les modifier.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Le dossier de données %1 appartient à un autre utilisateur. Vantor File Eraser y conserve ses paramètres et les enregistrements de chaque effacement et ne démarre pas tant qu&apos;un autre utilisateur peut les modifier.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>D&apos;autres utilisateurs peuvent modifier le contenu du dossier de données %1. Vantor File Eraser y conserve ses paramètres et les enregistrements de chaque effacement et ne démarre pas tant qu&apos;un autre utilisateur peut les modifier.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Les effacements planifiés ne peuvent pas s&apos;exécuter et la réponse au contrat ne peut pas être conservée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>Ce programme n&apos;existe pas pour cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>Cet ordinateur ne conserve pas ces traces.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Seul un administrateur peut supprimer ces fichiers.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>Ce programme n&apos;est pas installé sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">Fenêtre principale</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Effacer les traces</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Rapports</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Paramètres</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">Non connecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Connecté</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Se connecter à Vantor Cloud</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connecté à Vantor Cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Mettre à jour Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>À propos de Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Ouvrir le manuel d&apos;aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>E-mail au support Kestrel</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>Voir la section support</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Envoyer une demande</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>Voir les articles de la base de connaissances</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Mise à jour</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">L&apos;application dispose de toutes les dernières mises à jour.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>Voulez-vous vraiment quitter l&apos;application&#xa0;? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Sélection à effacer</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Sélectionnez les traces que vous souhaitez effacer.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Sélectionnez un volume pour effacer son espace libre.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>Le volume sélectionné n&apos;est plus monté.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>La sélection ne contient rien qui puisse être effacé.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Effacement en cours</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>Un effacement est en cours.
Veuillez attendre qu&apos;il se termine, ou l&apos;arrêter, avant de changer de page.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>Un effacement est en cours.
Veuillez attendre qu&apos;il se termine, ou l&apos;arrêter, avant de revenir à l&apos;écran d&apos;accueil.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>Un effacement est en cours.
Veuillez attendre qu&apos;il se termine, ou l&apos;arrêter, avant de lancer un autre effacement.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">Aucun programme de messagerie n&apos;a pu être ouvert.
Veuillez écrire à&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Planifier l&apos;effacement</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Tâche planifiée avec succès.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Sélectionnez des fichiers/dossiers pour planifier l&apos;effacement.</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>Des enregistrements d&apos;un effacement sont encore en cours d&apos;envoi vers le cloud Vantor. Attendre leur envoi, ou quitter maintenant et les envoyer plus tard avec «&#xa0;Envoyer&#xa0;» sur la page Rapports&#xa0;?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Envoyer plus tard</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>UnendedRuns</name>
    <message>
        <source>Vantor File Eraser ended before an erasure was finished.</source>
        <translation>Vantor File Eraser s’est arrêté avant la fin d’un effacement.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Effacement %1, commencé le %2&#xa0;: %3 éléments effacés, %4 laissés partiellement écrasés (effacez-les à nouveau), %5 non atteints.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>Dans la page Rapports, chaque effacement a une ligne pour chaque élément qu’il a effacé ou laissé partiellement écrasé.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>L&apos;effacement %1, commencé le %2, est allé jusqu&apos;au bout, mais ses enregistrements n&apos;ont pas tous pu être stockés à ce moment-là&#xa0;: %3 éléments effacés, %4 non effacés.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>Les fichiers de remplissage laissés n&apos;ont pas pu être supprimés&#xa0;: %1. Le volume reste plein jusqu&apos;à ce que ce dossier soit supprimé.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>La base de données des enregistrements ne peut pas prendre les lignes de ces éléments maintenant. Elles seront écrites lors d&apos;un prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>L&apos;adresse de mise à jour n&apos;utilise pas de connexion sécurisée (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>Le serveur de mise à jour a redirigé vers une adresse sans connexion sécurisée (https).</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Le certificat du serveur de mise à jour n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>Le serveur de mise à jour a envoyé plus de données que prévu.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>Le téléchargement n&apos;a pas pu être enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Vérifiez votre connexion Internet et réessayez plus tard.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace disque libre sur cet ordinateur pour la mise à jour.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>Le serveur de mise à jour ne contient pas les fichiers de mise à jour à l&apos;adresse indiquée (introuvables).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Le serveur de mise à jour a répondu par une erreur.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>Le module de mise à jour du programme n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>Le serveur de mise à jour a redirigé la requête en boucle.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>Le serveur de mise à jour a redirigé la requête plus de %1 fois.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>Aucune adresse de mise à jour n&apos;est définie.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>L&apos;adresse de mise à jour %1 n&apos;est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>L&apos;adresse de mise à jour %1 doit se terminer par «&#xa0;/&#xa0;».</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>L&apos;application dispose de toutes les dernières mises à jour.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">Impossible de rechercher des mises à jour. Vérifiez votre connexion Internet et réessayez plus tard.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>Impossible de rechercher des mises à jour&#xa0;: aucune adresse de mise à jour n&apos;est configurée pour cette installation.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>Détails de la nouvelle version&#xa0;: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Mise à jour&#xa0;: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Détails de la nouvelle version&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Mise à jour </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Rechercher des mises à jour </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Cliquez sur «&#xa0;Rechercher des mises à jour&#xa0;» ci-dessous pour rechercher les nouvelles mises à jour de </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser. Une connexion Internet active est requise.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Votre application dispose de toutes les dernières mises à jour</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">le dossier %1 n&apos;a pas pu être utilisé (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">le dossier %1 appartient à un autre utilisateur</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>Le fichier de paramètres est endommagé et n&apos;a pas pu être lu. Il a été conservé sous &quot;%1&quot;&#xa0;; le programme démarre avec ses paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>Le fichier de paramètres &quot;%1&quot; n&apos;est pas un fichier ordinaire. Il a été déplacé vers &quot;%2&quot;&#xa0;; le programme démarre avec ses paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>Le fichier de paramètres &quot;%1&quot; ne peut être ni lu ni mis de côté. Le programme fonctionne avec ses paramètres par défaut et ne les enregistre pas.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>Le fichier de paramètres contenait une valeur hors limites pour &quot;%1&quot;. La valeur par défaut est utilisée à la place.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>Le fichier de réglages &quot;%1&quot; n&apos;a pas pu être lu (%2). Il a été laissé tel quel, et aucun réglage n&apos;est enregistré par-dessus. Tant qu&apos;il ne peut pas être lu, ou que vous ne choisissez pas d&apos;algorithme d&apos;effacement dans les Paramètres, rien n&apos;est effacé.</translation>
    </message>
</context>
<context>
    <name>VantorMain</name>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Files &amp; Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Effacez les fichiers et dossiers sensibles dont vous n&apos;avez plus besoin.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Effacez l&apos;espace libre du volume sélectionné.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Effacez les traces pour ne laisser aucune empreinte.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consultez et téléchargez les rapports d&apos;effacement.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Planifiez des tâches d&apos;effacement.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connecté à Vantor Cloud</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Se connecter à Vantor Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Mettre à jour Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>À propos de Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Ouvrir le manuel d&apos;aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Mise à jour</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">L&apos;application dispose de toutes les dernières mises à jour.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>Seul ce qui relève de «&#xa0;%1&#xa0;» a été effacé dans ce fichier&#xa0;; le reste a été conservé.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>il est utilisé par un autre programme ouvert (qui garde le fichier ou le réécrit en quittant)&#xa0;: quittez ce programme et effacez de nouveau</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>ce n&apos;est pas le type de fichier dont une partie a été choisie (%1)&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>le reste de son contenu n&apos;a pas pu être conservé dans une nouvelle copie (%1)&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>le lien %1 sur le chemin appartient à un autre utilisateur&#xa0;: il n&apos;a pas été suivi</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>le dossier %1, qui contient le lien %2 sur le chemin, peut être modifié par un autre utilisateur&#xa0;: le lien n&apos;a pas été suivi</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>un lien sur le chemin de %1 mène hors des dossiers de l&apos;utilisateur&#xa0;: il n&apos;a pas été suivi</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>Non effacé&#xa0;: le volume %1 n&apos;est plus monté&#xa0;; rien n&apos;a été écrit à sa place.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>Non effacé&#xa0;: le chemin a changé après avoir été choisi (un dossier sur ce chemin a été remplacé ou déplacé).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>Non effacé&#xa0;: %1 a d&apos;autres noms (liens physiques) hors de la sélection, qui perdraient aussi leur contenu.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Écrasé, mais le système de fichiers de %1 conserve des copies antérieures des données dans son espace libre. Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Arrêté&#xa0;: %1 a été laissé en place, partiellement écrasé. Effacez-le à nouveau.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>Non effacé&#xa0;: %1 n&apos;a cessé de grandir pendant l&apos;effacement et a été laissé en place.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>Non effacé&#xa0;: le dossier %1 contient encore des éléments.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>%1 d&apos;espace libre que le système de fichiers réserve à l&apos;administrateur n&apos;a pas pu être écrasé. Effacez à nouveau l&apos;espace libre avec les droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>%1 d&apos;espace libre que le système de fichiers garde en réserve n&apos;a pas pu être écrasé.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Laissés en place, partiellement écrasés&#xa0;; à effacer à nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>Non effacé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>Le journal du système de fichiers de %1, qui peut encore contenir des noms de fichiers supprimés, n&apos;a pas pu être écrasé.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Écrasé, mais le système de fichiers de %1 (réseau ou en espace utilisateur) ne montre pas si l&apos;écrasement a atteint les données stockées.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>le système ne permet pas de le modifier (il est peut-être marqué immuable ou en ajout seul)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>pas d&apos;autorisation de le modifier (lui ou son dossier est en lecture seule)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>son volume est en lecture seule</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>il est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>son volume est plein</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>Non effacé&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>Non effacé&#xa0;: la méthode d&apos;effacement choisie pour %1 est inconnue&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>Non effacé&#xa0;: %1 n&apos;a pas pu être entièrement effacé.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>Non effacé&#xa0;: pas d&apos;autorisation d&apos;écrire sur %1. Effacez son espace libre avec les droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%1 enregistrements de la table des fichiers de %2, qui peuvent encore contenir de petits fichiers supprimés et leurs noms, n&apos;ont pas pu être écrasés.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>La table des fichiers de %1, qui peut encore contenir de petits fichiers supprimés et leurs noms, n&apos;a pas pu être lue pour vérifier qu&apos;elle a été écrasée.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>Les dossiers de %1 peuvent encore lister, dans leurs entrées inutilisées, des noms de fichiers supprimés auparavant, qu&apos;aucun effacement de l&apos;espace libre n&apos;atteint. Effacez un tel dossier, puis à nouveau l&apos;espace libre, pour les supprimer.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Écrasé, mais un autre fichier ou un instantané sur %1 partage ces blocs et conserve les données. Rien de ce qui est effacé ici ne les atteint&#xa0;: effacez aussi les autres copies, ou supprimez l&apos;instantané puis effacez l&apos;espace libre de ce volume.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Écrasé, mais le journal de %1 conserve des copies du contenu des fichiers (data=journal). Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Écrasé dans la superposition seulement&#xa0;: l&apos;original reste dans sa couche inférieure, à %1, et la superposition garde son nom pour le masquer. Rien de ce qui est effacé à travers la superposition n&apos;atteint l&apos;un ou l&apos;autre&#xa0;: effacez l&apos;original lui-même là où il se trouve.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Écrasé dans la superposition %1 seulement&#xa0;: l&apos;original peut rester dans une couche inférieure que le programme ne voit pas.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>Les noms des fichiers et dossiers effacés sur %1 peuvent encore être lisibles dans ce que conserve son système de fichiers (son journal, ou les entrées de ses dossiers). Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>Non effacé&#xa0;: le processus a été arrêté avant d’atteindre %1, qui a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>Non effacé&#xa0;: le processus a été arrêté avant d’atteindre %1 éléments, qui ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Non effacé&#xa0;: un autre système de fichiers ou dossier est monté sur %1&#xa0;; ce qu&apos;il montre se trouve ailleurs et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>Son contenu a été effacé&#xa0;; le dossier %1 reste, comme point de montage de ce qui y est monté.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 ne contient aucune donnée propre&#xa0;: seul son nom a été supprimé.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Écrasé, mais son nom n&apos;a pas pu être supprimé&#xa0;: %1 n&apos;autorise aucune modification.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>Le programme s&apos;est arrêté pendant l&apos;effacement de %1&#xa0;; il est peut-être partiellement écrasé.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Écrasé, mais le système de fichiers de %1 a gardé le contenu de ce petit fichier dans son inode, et son journal en conserve des copies. Effacez l&apos;espace libre de ce volume avec les droits d&apos;administrateur pour terminer.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%1 inodes libres de %2, qui peuvent encore contenir de petits fichiers supprimés et leurs attributs, n&apos;ont pas pu être écrasés&#xa0;: le volume n&apos;avait plus de place pour les fichiers qui les occupent.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>Le système de fichiers de %1 compresse ce qui est écrit, les passes de la méthode choisie n&apos;auraient donc jamais rempli son espace libre&#xa0;: il a été rempli de données aléatoires, qui ne se compressent pas.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>Non effacé&#xa0;: le système de fichiers de %1 compresse ce qui est écrit, la méthode choisie n&apos;a donc jamais rempli son espace libre. Effacez-le de nouveau avec une méthode dont la dernière passe écrit des données aléatoires.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>Non effacé&#xa0;: %1 a accepté plus de données qu&apos;il ne peut en contenir sans être plein (son système de fichiers compresse ou déduplique ce qui est écrit), son espace libre n&apos;a donc pas pu être écrasé.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Écrasé, mais le système de fichiers de %1 peut conserver les attributs étendus du fichier (comme l&apos;adresse d&apos;où il a été téléchargé) là où ils se trouvaient, désormais espace libre. Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Écrasé, mais ces attributs étendus n&apos;ont pas pu être effacés et peuvent encore être lus sur son volume&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Écrasé, mais le système de fichiers de %1 peut conserver les attributs étendus du fichier (comme l&apos;adresse d&apos;où il a été téléchargé) là où ils se trouvaient, dans l&apos;inode libéré ou dans des blocs qu&apos;il garde pour lui, qu&apos;aucun effacement de ce programme n&apos;atteint.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>Les noms des fichiers et dossiers effacés sur %1 peuvent encore être lisibles dans son journal, que l&apos;effacement de son espace libre vide, et dans les listes que ses petits dossiers gardent dans leurs inodes, qu&apos;aucun effacement de ce programme n&apos;atteint.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>c&apos;est un dossier protégé ou il se trouve dans l&apos;un d&apos;eux</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>il se trouve dans un dossier qu&apos;un autre utilisateur peut modifier</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>la liste de tâches n&apos;appartient pas à l&apos;utilisateur ou d&apos;autres peuvent la modifier</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>la liste de tâches est introuvable&#xa0;: elle a été supprimée ou déplacée après la planification de la tâche. Planifiez de nouveau la tâche</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>la liste de tâches n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>la liste de tâches n&apos;a pas pu être lue&#xa0;: elle est endommagée ou n&apos;est pas une liste de tâches</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>la liste de tâches dépasse %1 Mo, le maximum qu&apos;une liste de tâches peut contenir. Planifiez de nouveau la tâche avec moins d&apos;éléments</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>cette entrée n&apos;est pas un chemin complet</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>il n&apos;y a pas de place pour les enregistrements de cet effacement dans %1 (%2 octets nécessaires&#xa0;: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>l&apos;enregistrement de transmission %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>l&apos;enregistrement de transmission %1 n&apos;était plus là (un autre démarrage du programme l&apos;a pris ou supprimé)</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>Non effacé&#xa0;: le programme s’est arrêté avant d’atteindre cet élément.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>Le programme s’est arrêté pendant son effacement, et au démarrage suivant %1 était absent&#xa0;; il n’a donc pas pu être vérifié&#xa0;: il est peut-être partiellement écrasé.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>Non effacé&#xa0;: il a été trouvé pendant l’effacement, et le dossier de données n’avait plus de place pour son enregistrement avant d’y toucher.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>Attente que %1 écrive l’effacement sur le disque...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>Effacement des entrées de fichiers libérées de %1...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Non effacé&#xa0;: un autre fichier est monté sur %1&#xa0;; ce qu&apos;il montre se trouve ailleurs et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>Non effacé&#xa0;: %1 appartient à un autre utilisateur et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>Non effacé&#xa0;: %1 appartient à un autre utilisateur, et le sticky bit de son dossier ne permet qu&apos;à son propriétaire de le supprimer&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>%1 ne peut pas être verrouillé pour cet effacement</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>le programme n&apos;a pas pu être démarré depuis %1</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>la liste de tâches est vide&#xa0;: plus rien de ce qu&apos;elle nommait n&apos;est à effacer. Planifiez de nouveau la tâche</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>le dossier %1 n&apos;a pas pu être utilisé (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">le dossier %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>Non effacé&#xa0;: %1&#xa0;: %2. Il a été laissé en place, partiellement écrasé. Effacez-le à nouveau.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Écrasé et supprimé, mais le nom de %1 n&apos;a pas pu être écrasé auparavant&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>Non effacé&#xa0;: il n&apos;a pu ni être supprimé ni reprendre son propre nom, et reste à %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>Non effacé&#xa0;: %1 fichiers de remplissage n&apos;ont pas pu être supprimés de %2, et le volume n&apos;a que %3 de libre d&apos;ici là. Supprimez ce dossier.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">Non effacé&#xa0;: l&apos;opération n&apos;a pas pu noter %1 dans son dossier d&apos;enregistrements avant de l&apos;effacer (le dossier est peut-être plein ou en lecture seule), il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>L&apos;espace que le système de fichiers de %1 garde en réserve a été réduit pour l&apos;effacement et n&apos;a pas pu être rétabli. Le prochain effacement de son espace libre le rétablira.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>son volume est plein (le quota de disque de cet utilisateur est épuisé)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>la taille de fichier maximale fixée pour ce programme a été atteinte</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>le système a interrompu l&apos;appel à chaque fois</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>le système a demandé à chaque fois de réessayer plus tard</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>le système a refusé de déplacer le nom</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>lors de l&apos;écriture</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>lors de l&apos;envoi vers le périphérique</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>lors de la relecture</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>lors de l&apos;ouverture</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>lors de la vérification de sa taille</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>lors du renommage</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>lors de la suppression</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>lors de la mise à zéro</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>ce qui a été relu différait de ce qui avait été écrit (le périphérique ne l&apos;a pas conservé)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>Non effacé&#xa0;: %1 est trop profond pour la limite de fichiers ouverts&#xa0;: le programme avait %2 fichiers ouverts et ne peut en avoir plus de %3 ouverts à la fois. Augmentez cette limite et effacez-le à nouveau.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>Non effacé&#xa0;: l&apos;opération n&apos;a pas pu noter %1 dans son dossier d&apos;enregistrements avant de l&apos;effacer&#xa0;: %2. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>Non effacé&#xa0;: le programme s&apos;est arrêté pendant l&apos;effacement, puis %1 a été déplacé ou supprimé par quelqu&apos;un d&apos;autre. Il peut avoir été partiellement écrasé, et ses données peuvent subsister là où il se trouve maintenant. Effacez-le de nouveau à cet endroit.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>Non effacé&#xa0;: %1 a été écrasé et vidé, mais son nom n&apos;a pas pu être supprimé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>Non effacé&#xa0;: le processus a été arrêté avant d&apos;atteindre le dossier %1 lui-même&#xa0;; %2 des éléments qu&apos;il contient ont été effacés et %3 ont été laissés.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Écrasé, mais d&apos;anciennes valeurs de ces attributs étendus peuvent encore être lues là où le système de fichiers de son volume garde des copies de ce qu&apos;il a modifié (son journal, la partie inutilisée de l&apos;inode du fichier ou un cluster de données)&#xa0;: %1. Effacez l&apos;espace libre de ce volume pour terminer.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>le nom %1, où doit se trouver le dossier propre à cet utilisateur, est pris par l&apos;utilisateur %2. Demandez à l&apos;administrateur de supprimer ce qui s&apos;y trouve</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>le fichier de réglages %1 n&apos;a pas pu être lu (%2), l&apos;algorithme d&apos;effacement qui y est choisi n&apos;est donc pas connu</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Redémarrer</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Effacement en cours </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Effacement des données</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Effacement en cours</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Effacement des traces</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Effacement de l&apos;espace libre</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Effacement des fichiers et dossiers</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Effacement planifié</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Arrêter le processus</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Voulez-vous arrêter le processus en cours&#xa0;?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>Le volume sélectionné n&apos;est plus disponible. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>L&apos;effacement n&apos;a pas pu démarrer. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Échec de l&apos;effacement</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processus interrompu</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>Le processus d&apos;effacement a été arrêté. Les éléments pas encore effacés n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>L&apos;effacement des traces est terminé.
Redémarrez le système pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>L&apos;effacement de l&apos;espace libre du volume sélectionné est terminé.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>L&apos;effacement des fichiers et dossiers sélectionnés est terminé.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Effacement terminé</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Chemin&#xa0;: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Enregistrements d&apos;effacement</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>Le processus d&apos;effacement est terminé, mais certains éléments n&apos;ont pas pu être effacés. Le récapitulatif indique lesquels.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>L&apos;effacement des fichiers et dossiers sélectionnés est terminé, avec une remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Connexion à Vantor Cloud...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>Les enregistrements de cet effacement ne peuvent pas être conservés&#xa0;: %1. Rien n&apos;a été effacé. Libérez de l&apos;espace dans le dossier de données et relancez l&apos;effacement.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Cloud Vantor</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>Tous les enregistrements de l&apos;effacement %1 ne sont pas parvenus au cloud Vantor. Envoyez-le depuis la page Rapports pour transmettre le reste.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>Un autre effacement est en cours (un effacement planifié, ou le programme lancé une seconde fois). Rien n&apos;a été effacé. Attendez qu&apos;il soit terminé, puis effacez de nouveau.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Le cloud Vantor a attribué à cet effacement le numéro %1, que porte déjà un effacement antérieur sur cet ordinateur. L&apos;effacement est enregistré sous %2 et n&apos;a pas été envoyé&#xa0;; envoyez-le depuis la page Rapports.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>Le processus d&apos;effacement est terminé, mais tous ses enregistrements n&apos;ont pas pu être conservés&#xa0;: il manque certains de ses éléments dans la page Rapports.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud a accepté cet effacement mais ne lui a pas donné de numéro utilisable par ce programme. Réponse : %1. L’effacement est enregistré sous %2 et n’a pas été envoyé ; téléversez-le depuis la page Rapports.</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulaire</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nom@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Vous avez saisi une URL web non valide. La connexion au cloud a échoué.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>Vous êtes connecté à votre compte cloud</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Voulez-vous vraiment vous déconnecter de votre compte cloud&#xa0;?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Saisissez votre identifiant et votre mot de passe pour vous connecter.</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>Menu Apple</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>Utilitaire de disque</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>iTunes</source>
        <translation>iTunes</translation>
    </message>
    <message>
        <source>Quick Time Player</source>
        <translation>Lecteur QuickTime</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculette</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Notes</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>Éléments récents</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Image disque récente</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Dossier/serveur récent</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Base de données récente</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Élément récent</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Conversions récentes</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Fichiers en cache</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Dossier utilisé récemment</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Fichiers en cache</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Miniature mise en cache</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disques</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Visionneur de documents</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Effacement planifié</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>Échec de la synchronisation du rapport. Connectez l&apos;application au compte Vantor Cloud et synchronisez de nouveau.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Effacer fichiers et dossiers</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Effacer les traces</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Effacer l&apos;espace libre</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>ID du rapport</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Total fichiers</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussis</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>État du processus</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Les rapports d&apos;effacement infalsifiables sont listés ci-dessous. Choisissez une période ou un type d&apos;effacement pour les trouver.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cliquez sur l&apos;icône d&apos;aperçu &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez et enregistrez le rapport au format voulu. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;pour voir le rapport dans une nouvelle fenêtre.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  Du</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  Au</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Rechercher un rapport</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Paramètres du rapport</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Envoyer le rapport</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>Impossible de créer l&apos;aperçu du rapport.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>L&apos;aperçu du rapport a été enregistré sous %1, mais aucun programme n&apos;a pu l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>Vous devez sélectionner un rapport à enregistrer.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Aperçu</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Envoyer le rapport</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>Le rapport d&apos;effacement est déjà synchronisé avec le cloud Vantor.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>Le rapport d&apos;effacement a été synchronisé avec le cloud Vantor.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Rechercher un rapport</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Synchronisé avec le cloud Vantor.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Pas entièrement envoyé au cloud Vantor&#xa0;: cliquez pour l&apos;envoyer.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>Les enregistrements de cet effacement sont encore en cours d&apos;envoi au cloud Vantor. Envoyez-le une fois ceux-ci envoyés, si la liste le propose alors.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>Échec de la synchronisation du rapport&#xa0;: le cloud Vantor ne l&apos;a pas accepté (statut HTTP %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>Échec de la synchronisation du rapport&#xa0;: le cloud Vantor ne l&apos;a pas accepté. Sa réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>Échec de la synchronisation du rapport&#xa0;: le cloud Vantor n&apos;a pas répondu. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>Échec de la synchronisation du rapport&#xa0;: le cloud Vantor est injoignable. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>Les enregistrements déjà envoyés sans réponse n&apos;ont pas été renvoyés, afin qu&apos;aucun ne parvienne deux fois au cloud Vantor&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>Échec de la synchronisation du rapport d’effacement : Vantor cloud lui a donné le numéro %1, que porte déjà un effacement antérieur sur cet ordinateur. L’effacement garde son propre numéro et n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>Échec de la synchronisation du rapport d’effacement : Vantor cloud ne lui a pas donné de numéro utilisable par ce programme. Réponse : %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>Échec de la synchronisation du rapport d’effacement : les enregistrements d’effacement de cet ordinateur n’ont pas pu être modifiés. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>Journaux de CUPS</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Journaux d&apos;installation</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>Journaux de messagerie</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>Journaux PPP</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>Tous les caches système</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Journaux de partage web</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Messages de diagnostic (Syslogs)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>Journaux FSCK</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Historique Bash</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Journaux de l&apos;utilitaire de disque</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>État de l&apos;application enregistré</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Rapports de diagnostic</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Journaux système Apple</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Journaux de Google Drive</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Journaux du gestionnaire d&apos;installation de Flash Player</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Journaux du service de synchronisation</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>Journaux de configuration LKDC</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>Journaux du simulateur iOS</translation>
    </message>
</context>
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>Avec les cookies partent les données que les sites ont stockées à côté (Local Storage, Service Worker, File System)&#xa0;: les unes ne peuvent pas être effacées sans les autres.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Partage un fichier avec «&#xa0;%1&#xa0;»&#xa0;: les deux sont cochés et effacés ensemble.</translation>
    </message>
</context>
</TS>
