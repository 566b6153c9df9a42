<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Voulez-vous vraiment vous déconnecter de votre compte cloud ?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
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
        <translation>Dialogue</translation>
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
        <translation>Activité navigation</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Traces du système</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer maintenant</translation>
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
        <translation>Dossier récent</translation>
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
</TS>
