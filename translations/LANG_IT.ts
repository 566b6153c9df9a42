<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     Informazioni&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Informazioni sul prodotto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Informazioni di sistema&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>S.O.:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Visualizza licenza</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Visualizza licenza</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">Impossibile aprire la licenza: non è stato trovato alcun programma per visualizzare i documenti PDF.
Il documento si trova qui:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">Impossibile aprire la pagina dell&apos;assistenza: non è stato trovato alcun browser web.
L&apos;indirizzo è:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Attendi</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>Non è stato possibile preparare l&apos;aggiornamento: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>Le informazioni sulla versione sul server di aggiornamento non sono valide.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>non è un database</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>Non è stato possibile leggere il database dei registri %1: %2. È stato conservato senza modifiche come %3 ed è stato creato un nuovo database dei registri. I registri delle cancellazioni messi da parte nel frattempo sono stati scritti nel nuovo. I registri presenti solo nel vecchio file non vengono mostrati; possono ancora essere letti da esso con gli strumenti di SQLite.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Aggiornamento installato correttamente</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>L&apos;aggiornamento di Vantor File Eraser è stato scaricato e installato correttamente.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Fai clic su OK e riavvia Vantor File Eraser per usare la versione aggiornata.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download in corso...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrotto</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Processo completato</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> cancellati</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Processo non riuscito</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Dim. totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerca le tracce di utilizzo, come le tracce Internet dei browser, le tracce di sistema di macOS e le tracce delle applicazioni create durante l&apos;uso del Mac. Questa opzione cerca e cancella tutte le tracce per proteggere la tua privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella tracce&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Tracce applicazioni     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Attività di navigazione     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Tracce di sistema     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona gli elementi e fai clic su &quot;Cancella ora&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cerca le tracce di utilizzo, come le tracce Internet dei browser, le tracce di sistema di questo computer e le tracce delle applicazioni create durante l&apos;uso di questo computer. Questa opzione cerca e cancella tutte le tracce per proteggere la tua privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella lo spazio libero dei volumi per rimuovere definitivamente i dati eliminati. I dati esistenti sul volume non vengono modificati. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Seleziona il volume e fai clic su &quot;Cancella ora&quot; per procedere.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> liberi su </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Conferma per procedere</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Conferma cancellazione</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Questa azione cancellerà definitivamente i dati selezionati.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>Volume selezionato:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Volumi selezionati:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Punti di montaggio lasciati intatti: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Elementi di altri utenti lasciati intatti: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Tracce dell&apos;account: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Trascina qui i file da cancellare</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Trascina file/cartelle nel riquadro qui sotto oppure fai clic su &quot;Seleziona file&quot; per aggiungerli.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Usa &quot;Cerca e cancella&quot; per trovare e cancellare file specifici.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>icona.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Aggiungi file e cartelle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleziona da cancellare</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Seleziona i file/le cartelle da cancellare.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>I file di sistema non vengono aggiunti all&apos;elenco di cancellazione. Puoi cancellare solo i dati utente.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Seleziona file o cartella</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleziona cartella</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>I file di sistema non vengono aggiunti all&apos;elenco di cancellazione. Puoi cancellare solo i dati utente.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>Questi elementi non sono stati aggiunti perché i loro nomi non possono essere letti esattamente:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>Questi elementi non sono stati aggiunti: un nome rilasciato come testo non può contenere un a capo. Rilascia i file stessi oppure aggiungili con «Aggiungi»:
%1</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Spazio totale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>FullDiskAccess</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Assegna l&apos;accesso completo al disco</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Apri Privacy e sicurezza</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Apri l&apos;accesso completo al disco</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>Per cancellare i dati in modo sicuro, è necessario assegnare l&apos;accesso completo al disco.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Vai alla scheda &apos;Privacy&apos; nella finestra &apos;Sicurezza e privacy&apos;.</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Fai clic sull&apos;icona del lucchetto e inserisci la password di amministratore.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Vai su &apos;Accesso completo al disco&apos; e seleziona &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Riavvia l&apos;app per rendere effettive le modifiche.</translation>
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
        <translation>Attiva l&apos;interruttore accanto a &apos;VantorFileEraser&apos; e inserisci la password di amministratore quando richiesta.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Seleziona &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>Riavvia l&apos;app</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Riavvia &apos;Vantor File Eraser&apos; dopo aver
assegnato l&apos;accesso completo al disco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>Impossibile aprire un programma di posta.
Scrivi a:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>Non è stato possibile aprire la pagina qui.
Si trova all&apos;indirizzo:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>Impossibile aprire il documento: non è stato trovato alcun programma per visualizzarlo.
Il documento si trova qui:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab non ha potuto elencare le attività pianificate: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab non ha accettato la nuova attività: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>Impossibile leggere il file dell&apos;attività %1.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>Il file dell&apos;attività %1 non descrive un&apos;attività completa.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron non è installato su questo sistema (il programma crontab non è stato trovato).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>il nome della cartella &quot;%1&quot; contiene un a capo o un altro carattere di controllo, che una riga di crontab non può contenere. Rinominate la cartella (o usate il programma da un&apos;altra cartella) e pianificate di nuovo l&apos;attività.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>l&apos;impostazione %1 (&quot;%2&quot;) contiene un a capo o un altro carattere di controllo, che una riga di crontab non può contenere.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>la cartella home (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>la cartella di base dei dati (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>il file di autorizzazione dello schermo (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>la radice dell&apos;installazione (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>l&apos;impostazione %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>il percorso del programma</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>il file di log</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 caratteri)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>il comando dell&apos;attività è lungo %1 caratteri, più di quanto cron accetti.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>il comando dell&apos;attività è lungo %1 caratteri, più di quanto cron accetti. Le sue parti più lunghe: %2. Usate lì nomi di cartella più brevi (o spostate il programma o la cartella dei dati in un percorso più breve) e pianificate di nuovo l&apos;attività.</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Non accetto</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PageFormat</name>
    <message>
        <source>Bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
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
        <translation>Attendi, questa operazione richiederà da alcuni </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>secondi ad alcuni minuti. </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tempo trascorso: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB di  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiati) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocità di trasferimento: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>Impossibile scaricare l&apos;aggiornamento. Vantor File Eraser non è stato modificato.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Installazione dell&apos;aggiornamento</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">L&apos;aggiornamento scaricato è danneggiato o non valido. Vantor File Eraser non è stato modificato.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">Impossibile installare l&apos;aggiornamento. Vantor File Eraser non è stato modificato.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser non è stato modificato.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>Non è consentito modificare la cartella di Vantor File Eraser (%1): %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 MB ricevuti finora)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>L&apos;aggiornamento scaricato è danneggiato o non valido.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>Lo spazio libero su disco non è sufficiente per installare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>Non è consentito modificare la cartella di Vantor File Eraser.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>Il programma dell&apos;aggiornamento scaricato non può essere eseguito su questo computer.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Non è stato possibile installare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>L&apos;aggiornamento scaricato è più grande di quanto possa essere un aggiornamento di Vantor File Eraser.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>Per questa installazione non è configurata alcuna pagina della nuova versione.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>Non è stato possibile aprire la pagina della nuova versione su questo computer. Apri questo indirizzo in un browser web per ottenerla:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>Tracce applicazioni</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Applicazione Mac</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Applicazione di chat</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Altra applicazione</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Attività di navigazione</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Tracce di sistema</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>Applicazione desktop</translation>
    </message>
</context>
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>Non è stato possibile scrivere nel database dei registri, né conservare altrove i registri di questa cancellazione. Nessun registro completo di questa cancellazione è stato salvato.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>Non è stato possibile scrivere nel database dei registri. I registri di questa cancellazione sono stati conservati in &quot;%1&quot; e verranno scritti nel database al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Personalizza rapporto</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni rapporto</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Specifica i dettagli nei campi sottostanti. Questi valori verranno visualizzati nei rapporti generati da ora in poi. Nomi e reparti restano quelli registrati con ogni cancellazione; intestazione e immagini valgono per ogni rapporto salvato da ora in poi.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Addetto alla cancellazione</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Validatore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Impostazioni intestazione</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Testo intestazione</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Impostazioni firma</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Seleziona tecnico</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Seleziona validatore</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Seleziona logo</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Seleziona filigrana</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Immagine (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Immagine (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Immagine (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Ripristina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleziona cartella</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>File immagine (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>Impossibile salvare le impostazioni del rapporto. Verifica che il file delle impostazioni sia scrivibile.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Informazioni rapporto:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Riepilogo cancellazione:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Informazioni hardware/software:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Riepilogo processo:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Dettagli di cancellazione e convalida:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>Dichiaro che la cancellazione dei dati è stata eseguita secondo le specifiche indicate.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Tecnico della cancellazione</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validatore</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>Le informazioni contenute in questo rapporto sono protette digitalmente e sono state generate dal processo di profilazione Vantor.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor è un&apos;innovazione di Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Rapporto di cancellazione dettagliato</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Seleziona il tipo di file del rapporto</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Tipo di file:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Seleziona una cartella dall&apos;albero sottostante:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Percorso non valido</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Seleziona un percorso valido per salvare il rapporto.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>Questi rapporti non sono stati salvati nella cartella scelta: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Salvataggio completato</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>Il rapporto selezionato è stato salvato.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic destro</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Pianificato</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Cancella file e cartelle:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Cancella volume:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*Per vedere il rapporto completo con gli allegati, salvalo sul tuo computer.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser è un&apos;innovazione di Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>Stato del processo:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Modalità del processo:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>ID rapporto:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Identificativo digitale:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Data del rapporto:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versione del software:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Cancella file e cartelle:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Cancella spazio libero:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Cancella tracce:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Cancellato dalla pianificazione:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Riusciti:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Non riusciti:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nome del computer:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>Versione del sistema:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Produttore:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Ora di inizio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ora di fine:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Metodo:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verifica:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Cancellato da:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Convalidato da:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Cancella file e cartelle (Totale: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Cancella spazio libero (Totale: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Cancella tracce (Totale: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Cancellato dalla pianificazione (Totale: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Riusciti: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Non riusciti: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, spazio libero totale: %2 byte, spazio libero cancellato: %3 byte,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Scegli la posizione:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> dd MMMM yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Salvati:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Modalità del processo :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Salvataggio del rapporto %1 di %2: %3 righe di %4</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>L’immagine %1 non è stata usata: misura %2 x %3 pixel, e un rapporto accetta immagini fino a %4 x %4 pixel.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... e altri %1 nella stessa cartella.</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancellazione completata&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Riavvia più tardi</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Cancellazione in corso....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Interrompi processo</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Vuoi interrompere il processo in corso?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Imposta un&apos;attività di cancellazione che cerca e cancella regolarmente le tracce di sistema, browser e applicazioni generate durante l&apos;uso.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Seleziona file/cartelle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Esegui:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva la password per l&apos;attività di cancellazione pianificata:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva qui la password del computer per eseguire automaticamente l&apos;attività di cancellazione pianificata, senza attendere che tu inserisca la password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;attività si avvia automaticamente all&apos;ora pianificata. La pulizia segue le impostazioni definite. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Scegli elementi:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Fai clic qui per modificare le impostazioni di cancellazione pianificata delle tracce</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Automatizza un&apos;attività di cancellazione ricorrente. La cancellazione segue le impostazioni.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Hai selezionato una cartella del sistema operativo.
La cartella selezionata non può essere cancellata.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>L&apos;attività verrà eseguita il giorno %1 di ogni mese. I mesi con meno giorni vengono saltati.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>Impossibile pianificare l&apos;attività di cancellazione. Non è stato possibile scrivere o caricare i file dell&apos;attività.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Seleziona file/cartelle per pianificare la cancellazione.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">Salva password</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">Per consentire l&apos;esecuzione automatica della pianificazione, è consigliabile salvare la password del computer.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Seleziona le tracce per pianificare la cancellazione.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>Impossibile pianificare l&apos;attività di cancellazione: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Configura un&apos;attività di cancellazione che cerchi e cancelli regolarmente le tracce di sistema, browser e applicazioni generate durante l&apos;uso.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Salva qui la password del tuo account per consentire l&apos;esecuzione automatica dell&apos;attività di cancellazione pianificata, senza attendere l&apos;inserimento della password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;attività si avvia automaticamente all&apos;ora pianificata. Il sistema viene ottimizzato secondo le impostazioni specificate. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">Per consentire l&apos;esecuzione automatica della pianificazione, è consigliabile salvare la password del tuo account.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account dell&apos;attività di cancellazione pianificata:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;attività viene eseguita all&apos;ora scelta dalla pianificazione del tuo account, con il tuo utente. Non richiede alcuna password: nessuna viene chiesta né salvata.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">è una cartella protetta o si trova in una di esse</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">si trova in una cartella che un altro utente può modificare</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">l&apos;elenco delle attività non appartiene all&apos;utente o altri possono modificarlo</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>impossibile scrivere %1 (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>non è stata scelta alcuna frequenza o ora</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">non è stato possibile leggere l&apos;elenco delle attività (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">non è stato possibile leggere l&apos;elenco delle attività: è danneggiato o non è un elenco di attività</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>l&apos;elenco delle attività supererebbe %1 MB, il massimo che un elenco delle attività può contenere. Scegli meno elementi, o le cartelle che li contengono</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>il nome di %1 contiene un carattere di controllo, che un elenco delle attività non può conservare. Rinominalo, o scegli la cartella che lo contiene</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">l&apos;elenco delle attività non c&apos;è più: è stato rimosso o spostato dopo la pianificazione dell&apos;attività. Pianifica di nuovo l&apos;attività</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">l&apos;elenco delle attività supera %1 MB, il massimo che un elenco delle attività può contenere. Pianifica di nuovo l&apos;attività con meno elementi</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">questa voce non è un percorso completo</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">l&apos;elenco delle attività è vuoto: non resta nulla di ciò che nominava da cancellare. Pianifica di nuovo l&apos;attività</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>l&apos;utente %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>ogni utente</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>il gruppo %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>non è stato possibile esaminare %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>il programma %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>la cartella %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>le attività dell&apos;amministratore vengono eseguite come root, e %1 può modificare %2: l&apos;attività eseguirebbe come root qualunque cosa vi venga messa. Installate Vantor File Eraser in una cartella che solo l&apos;amministratore può modificare (ad esempio /opt) e pianificate l&apos;attività da lì</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>file e cartelle</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>tracce</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>La cancellazione pianificata di %1 avviava Vantor File Eraser da %2, dove non si trova più. Ora lo avvia da %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>La cancellazione pianificata di %1 avvia Vantor File Eraser da %2, dove non si trova più, e non è stato possibile spostarla su %3: %4. Pianificate di nuovo l&apos;attività.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la cartella %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>altri utenti possono modificare la cartella %1</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>le attività pianificate sono conservate in %1, e %2: ciò che vi si trova finirebbe nella crontab di questo utente. Pianifichi l&apos;attività da una sessione la cui cartella di configurazione (XDG_CONFIG_HOME) appartiene a questo utente</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>il file %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser non si avvia come root: non è stato possibile verificare ciò che esegue e carica, perché %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser non si avvia come root: %1 può modificare %2, e qualunque cosa vi venga messa verrebbe eseguita come root. Installi Vantor File Eraser in una cartella che solo l&apos;amministratore può modificare (ad esempio /opt) e lo avvii da lì.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>Le attività pianificate conservate in %1 sono state lasciate come sono: %2, e ciò che vi si trova non entra nella crontab di questo utente.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>La cancellazione pianificata di %1 conservata in %2 è stata lasciata com&apos;è: il file non appartiene a questo utente, oppure altri possono modificarlo.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>La cancellazione pianificata di %1 è stata lasciata com&apos;è: la cartella dei dati indicata dalla sua attività non può essere usata, perché %2. Pianifichi di nuovo l&apos;attività.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>le tracce scelte per la cancellazione pianificata non hanno voci su questo computer, quindi l&apos;attività non cancellerebbe nulla. Scegli altre tracce nelle impostazioni (Fai clic qui per modificare le impostazioni di cancellazione pianificata delle tracce) e pianifica di nuovo l&apos;attività</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>La cancellazione pianificata di %1 era prevista per %2 e non è stata eseguita: il computer era spento o in sospensione, oppure cron non era in esecuzione. Non è stato cancellato nulla; l&apos;attività verrà eseguita di nuovo alla prossima ora prevista.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome file:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Separa più nomi di file con &quot; ; &quot; (punto e virgola)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Percorso:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Cerca file</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>Il nome del file non può superare 64
caratteri.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Seleziona file o cartella</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleziona cartella</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Hai selezionato una cartella del sistema operativo.
La cartella selezionata non può essere cancellata.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Inserisci il nome del file da cercare.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Seleziona il percorso in cui cercare.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Criteri di ricerca non validi.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Tracce applicazioni      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Attività di navigazione    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   Tracce di sistema     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Opzioni di cancellazione</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algoritmo di cancellazione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Nessuna verifica</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Verifica casuale</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Verifica totale</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>Non è stato possibile salvare le tue impostazioni in %1: il disco potrebbe essere pieno o di sola lettura. Le impostazioni salvate restano come erano e le attività di cancellazione pianificate continuano a usarle; le nuove valgono fino alla chiusura del programma.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>È disponibile una nuova versione di Vantor File Eraser. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>È ora disponibile una nuova versione principale di Vantor File Eraser. Vuoi passare alla nuova versione?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>L&apos;installazione della nuova versione di Vantor File Eraser rimuoverà tutti i file della versione precedente.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Fai clic su Installa per scaricare la nuova versione di Vantor File Eraser.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Finestra di dialogo</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Inizializzazione di Vantor File Eraser...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Inizializzazione di Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Cartella dati</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>Impossibile creare la cartella dati %1 (%2). Vantor File Eraser vi conserva le impostazioni e i registri di ogni cancellazione e non può avviarsi senza di essa.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">impossibile scrivere il record di passaggio %1 (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Cancellazione pianificata non eseguita: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">impossibile avviare il programma da %1</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">il record di passaggio %1 non era presente (un altro avvio del programma lo ha preso o rimosso)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La cartella dei dati %1 non può essere usata: la cartella %2 appartiene a un altro utente. Vantor File Eraser vi conserva le impostazioni e i registri di ogni cancellazione e non si avvia finché un altro utente può modificarle.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La cartella dei dati %1 non può essere usata: altri utenti possono modificare il contenuto della cartella %2. Vantor File Eraser vi conserva le impostazioni e i registri di ogni cancellazione e non si avvia finché un altro utente può modificarle.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La cartella dei dati %1 appartiene a un altro utente. Vantor File Eraser vi conserva le impostazioni e i registri di ogni cancellazione e non si avvia finché un altro utente può modificarle.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Altri utenti possono modificare il contenuto della cartella dei dati %1. Vantor File Eraser vi conserva le impostazioni e i registri di ogni cancellazione e non si avvia finché un altro utente può modificarle.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Le cancellazioni pianificate non possono essere eseguite e la risposta al contratto non può essere conservata: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>Questo programma non esiste per questo computer.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>Questo computer non conserva queste tracce.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Solo un amministratore può rimuovere questi file.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>Questo programma non è installato su questo computer.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">Finestra principale</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Cancella file e cartelle</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Cancella spazio libero</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Cancella tracce</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Pianifica cancellazione</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Rapporti</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Impostazioni</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">Non connesso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Connesso</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Connetti a Vantor Cloud</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connesso a Vantor Cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Aggiorna Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Informazioni su Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Apri il manuale</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>E-mail all&apos;assistenza Kestrel</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>Visualizza la sezione assistenza</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Invia richiesta</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>Visualizza gli articoli della knowledge base</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Aggiornamento</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">L&apos;applicazione dispone di tutti gli ultimi aggiornamenti.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>Vuoi davvero uscire dall&apos;applicazione? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleziona da cancellare</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Seleziona le tracce che vuoi cancellare.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Seleziona un volume per cancellarne lo spazio libero.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>Il volume selezionato non è più montato.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>La selezione non contiene nulla che possa essere cancellato.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Cancellazione in corso</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>È in corso una cancellazione.
Attendi che termini, o interrompila, prima di cambiare pagina.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>È in corso una cancellazione.
Attendi che termini, o interrompila, prima di tornare alla schermata iniziale.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>È in corso una cancellazione.
Attendi che termini, o interrompila, prima di avviarne un&apos;altra.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">Impossibile aprire un programma di posta.
Scrivi a:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Pianifica cancellazione</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Attività pianificata correttamente.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Seleziona file/cartelle per pianificare la cancellazione.</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>I registri di una cancellazione sono ancora in fase di invio al cloud Vantor. Vuoi attendere che vengano inviati, oppure uscire ora e inviarli più tardi con Carica nella pagina Rapporti?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Invia più tardi</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Dim. totale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>UnendedRuns</name>
    <message>
        <source>Vantor File Eraser ended before an erasure was finished.</source>
        <translation>Vantor File Eraser è terminato prima che una cancellazione fosse completata.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Cancellazione %1, avviata il %2: %3 elementi cancellati, %4 lasciati parzialmente sovrascritti (cancellarli di nuovo), %5 non raggiunti.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>Nella pagina Rapporti, ogni cancellazione ha una riga per ogni elemento che ha cancellato o lasciato parzialmente sovrascritto.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>Cancellazione %1, avviata il %2, è arrivata alla fine, ma allora non è stato possibile salvare tutti i suoi registri: %3 elementi cancellati, %4 non cancellati.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>Non è stato possibile rimuovere i file di riempimento lasciati: %1. Il volume resta pieno finché quella cartella non viene rimossa.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>Il database dei registri non può accogliere ora le righe di questi elementi. Verranno scritte a un avvio successivo.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>L&apos;indirizzo di aggiornamento non usa una connessione sicura (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>Il server di aggiornamento ha reindirizzato a un indirizzo senza connessione sicura (https).</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Non è stato possibile verificare il certificato del server di aggiornamento.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>Il server di aggiornamento ha inviato più dati del previsto.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>Non è stato possibile salvare il download su questo computer.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Controlla la connessione a Internet e riprova più tardi.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>Su questo computer non c&apos;è abbastanza spazio libero su disco per l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>Il server di aggiornamento non contiene i file di aggiornamento all&apos;indirizzo indicato (non trovati).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Il server di aggiornamento ha risposto con un errore.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>Impossibile caricare la parte del programma che gestisce gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>Il server di aggiornamento ha reindirizzato la richiesta in un ciclo.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>Il server di aggiornamento ha reindirizzato la richiesta più di %1 volte.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>Non è impostato alcun indirizzo di aggiornamento.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>L&apos;indirizzo di aggiornamento %1 non è un indirizzo web valido.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>L&apos;indirizzo di aggiornamento %1 deve terminare con &quot;/&quot;.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>L&apos;applicazione dispone di tutti gli ultimi aggiornamenti.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">Impossibile verificare la disponibilità di aggiornamenti. Controlla la connessione a Internet e riprova più tardi.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>Impossibile cercare aggiornamenti: per questa installazione non è configurato alcun indirizzo di aggiornamento.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossibile verificare la disponibilità di aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>Dettagli della nuova versione: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Aggiornamento: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Dettagli della nuova versione:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Daily</source>
        <translation>Giornaliero</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Aggiornamento </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Cerca aggiornamenti </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Fai clic su &quot;Cerca aggiornamenti&quot; qui sotto per cercare nuovi aggiornamenti di </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser. È necessaria una connessione a Internet attiva.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>L&apos;applicazione dispone di tutti gli ultimi aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">impossibile usare la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">la cartella %1 appartiene a un altro utente</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>Il file delle impostazioni è danneggiato e non è stato possibile leggerlo. È stato conservato come &quot;%1&quot;; il programma si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non è un file normale. È stato spostato in &quot;%2&quot;; il programma si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non può essere né letto né spostato. Il programma funziona con le impostazioni predefinite e non le salva.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>Il file delle impostazioni conteneva un valore fuori intervallo per &quot;%1&quot;. Viene usato il valore predefinito.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>Non è stato possibile leggere il file delle impostazioni &quot;%1&quot; (%2). È stato lasciato com&apos;è e nessuna impostazione viene salvata sopra di esso. Finché non può essere letto, o finché non scegli un algoritmo di cancellazione nelle Impostazioni, non viene cancellato nulla.</translation>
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
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Cancella file e cartelle sensibili che non servono più.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Cancella lo spazio libero del volume selezionato.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Cancella le tracce per non lasciare impronte.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Visualizza e scarica i rapporti di cancellazione.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Pianifica le attività di cancellazione.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connesso a Vantor Cloud</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Connetti a Vantor Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Aggiorna Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Informazioni su Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Apri il manuale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Vuoi davvero uscire dall&apos;applicazione?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Aggiornamento</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">L&apos;applicazione ha tutti gli aggiornamenti più recenti.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>Solo ciò che appartiene a &quot;%1&quot; è stato cancellato in questo file; il resto è stato conservato.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>è in uso da parte di un altro programma aperto (che tiene il file o lo riscrive quando viene chiuso): chiudi quel programma e cancella di nuovo</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>non è il tipo di file di cui è stata scelta una parte (%1); è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>il resto del contenuto non ha potuto essere conservato in una nuova copia (%1); è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>il collegamento %1 lungo il percorso appartiene a un altro utente: non è stato seguito</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>la cartella %1, che contiene il collegamento %2 lungo il percorso, può essere modificata da un altro utente: il collegamento non è stato seguito</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>un collegamento lungo il percorso verso %1 porta fuori dalle cartelle dell&apos;utente: non è stato seguito</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>Non cancellato: il volume %1 non è più montato; nulla è stato scritto al suo posto.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>Non cancellato: il percorso è cambiato dopo la scelta (una cartella lungo il percorso è stata sostituita o spostata).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>Non cancellato: %1 ha altri nomi (collegamenti fisici) fuori dalla selezione, che perderebbero anch&apos;essi il loro contenuto.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Sovrascritto, ma il file system di %1 conserva copie precedenti dei dati nello spazio libero. Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Interrotto: %1 è stato lasciato al suo posto, parzialmente sovrascritto. Cancellalo di nuovo.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>Non cancellato: %1 ha continuato a crescere durante la cancellazione ed è stato lasciato al suo posto.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>Non cancellato: la cartella %1 contiene ancora elementi.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>%1 di spazio libero che il file system riserva all&apos;amministratore non è stato sovrascritto. Cancella di nuovo lo spazio libero con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>%1 di spazio libero che il file system tiene da parte non è stato sovrascritto.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Lasciati al loro posto, parzialmente sovrascritti; da cancellare di nuovo:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>Non cancellato: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>Il journal del file system di %1, che può ancora contenere nomi di file eliminati, non è stato possibile sovrascriverlo.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Sovrascritto, ma il file system di %1 (di rete o in spazio utente) non mostra se la sovrascrittura ha raggiunto i dati memorizzati.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>il sistema non ne consente la modifica (potrebbe essere contrassegnato come immutabile o di sola aggiunta)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>nessuna autorizzazione a modificarlo (l&apos;elemento o la sua cartella è di sola lettura)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>il suo volume è di sola lettura</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>è in uso</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>il suo volume è pieno</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>il dispositivo ha segnalato un errore di input/output</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>Non cancellato: %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>Non cancellato: il metodo di cancellazione scelto per %1 è sconosciuto; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>Non cancellato: non è stato possibile cancellare completamente %1.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>Non cancellato: nessuna autorizzazione a scrivere su %1. Cancella il suo spazio libero con i diritti di amministratore.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%1 record della tabella dei file di %2, che possono ancora contenere piccoli file eliminati e i loro nomi, non sono stati sovrascritti.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>Non è stato possibile leggere la tabella dei file di %1, che può ancora contenere piccoli file eliminati e i loro nomi, per verificare che sia stata sovrascritta.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>Le cartelle di %1 possono ancora elencare, nelle voci inutilizzate, nomi di file eliminati in precedenza, che nessuna cancellazione dello spazio libero raggiunge. Cancella una tale cartella e poi di nuovo lo spazio libero per rimuoverli.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Sovrascritto, ma un altro file o uno snapshot su %1 condivide questi blocchi e conserva i dati. Nulla di ciò che viene cancellato qui li raggiunge: cancella anche le altre copie, oppure elimina lo snapshot e poi cancella lo spazio libero di quel volume.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Sovrascritto, ma il journal di %1 conserva copie del contenuto dei file (data=journal). Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Sovrascritto solo nell&apos;overlay: l&apos;originale resta nel suo livello inferiore, in %1, e l&apos;overlay ne conserva il nome per nasconderlo. Nulla di ciò che viene cancellato attraverso l&apos;overlay raggiunge l&apos;uno o l&apos;altro: cancella l&apos;originale stesso dove si trova.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Sovrascritto solo nell&apos;overlay %1: l&apos;originale può restare in un livello inferiore che il programma non può vedere.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>I nomi dei file e delle cartelle cancellati su %1 possono essere ancora leggibili in ciò che il file system conserva (il suo journal, o le voci delle sue cartelle). Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>Non cancellato: il processo è stato interrotto prima di raggiungere %1, che è stato lasciato com’era.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>Non cancellato: il processo è stato interrotto prima di raggiungere %1 elementi, che sono stati lasciati com’erano.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Non cancellato: in %1 è montato un altro file system o un&apos;altra cartella; ciò che mostra si trova altrove ed è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>Il contenuto è stato cancellato; la cartella %1 resta, come punto di montaggio di ciò che vi è montato.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 non contiene dati propri: è stato rimosso solo il suo nome.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Sovrascritto, ma non è stato possibile rimuoverne il nome: %1 non consente modifiche.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>Il programma è terminato durante la cancellazione di %1; potrebbe essere parzialmente sovrascritto.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Sovrascritto, ma il file system di %1 ha tenuto il contenuto di questo piccolo file nel suo inode, e il suo journal ne conserva copie. Cancella lo spazio libero di quel volume con i diritti di amministratore per completare.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%1 inode liberi di %2, che possono ancora contenere piccoli file eliminati e i loro attributi, non sono stati sovrascritti: sul volume non restava spazio per i file che li occupano.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>Il file system di %1 comprime ciò che viene scritto, quindi i passaggi del metodo scelto non avrebbero mai riempito il suo spazio libero: è stato riempito con dati casuali, che non si comprimono.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>Non cancellato: il file system di %1 comprime ciò che viene scritto, quindi il metodo scelto non ha mai riempito il suo spazio libero. Cancellalo di nuovo con un metodo il cui ultimo passaggio scrive dati casuali.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>Non cancellato: %1 ha accettato più dati di quanti ne contenga senza riempirsi (il suo file system comprime o deduplica ciò che viene scritto), quindi il suo spazio libero non è stato sovrascritto.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Sovrascritto, ma il file system di %1 può conservare gli attributi estesi del file (come l&apos;indirizzo da cui è stato scaricato) dove si trovavano, ora spazio libero. Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Sovrascritto, ma questi attributi estesi non sono stati cancellati e potrebbero essere ancora leggibili sul suo volume: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Sovrascritto, ma il file system di %1 può conservare gli attributi estesi del file (come l&apos;indirizzo da cui è stato scaricato) dove si trovavano, nell&apos;inode liberato o in blocchi che tiene per sé, che nessuna cancellazione di questo programma raggiunge.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>I nomi dei file e delle cartelle cancellati su %1 possono essere ancora leggibili nel suo journal, che una cancellazione del suo spazio libero svuota, e negli elenchi che le sue cartelle piccole tengono nei propri inode, che nessuna cancellazione di questo programma raggiunge.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>è una cartella protetta o si trova in una di esse</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>si trova in una cartella che un altro utente può modificare</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>l&apos;elenco delle attività non appartiene all&apos;utente o altri possono modificarlo</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>l&apos;elenco delle attività non c&apos;è più: è stato rimosso o spostato dopo la pianificazione dell&apos;attività. Pianifica di nuovo l&apos;attività</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>non è stato possibile leggere l&apos;elenco delle attività (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>non è stato possibile leggere l&apos;elenco delle attività: è danneggiato o non è un elenco di attività</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>l&apos;elenco delle attività supera %1 MB, il massimo che un elenco delle attività può contenere. Pianifica di nuovo l&apos;attività con meno elementi</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>questa voce non è un percorso completo</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>non c&apos;è spazio per i registri di questa cancellazione in %1 (servono %2 byte: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>impossibile scrivere il record di passaggio %1 (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>il record di passaggio %1 non era presente (un altro avvio del programma lo ha preso o rimosso)</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>impossibile avviare il programma da %1</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>Non cancellato: il programma è terminato prima di raggiungere questo elemento.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>Il programma è terminato durante la sua cancellazione e all’avvio successivo %1 non era presente, quindi non è stato possibile verificarlo: potrebbe essere parzialmente sovrascritto.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>Non cancellato: è stato trovato durante la cancellazione e la cartella dei dati non aveva spazio per inserirlo nei registri prima di modificarlo.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>In attesa che %1 scriva la cancellazione sul disco...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>Pulizia delle voci di file liberate di %1...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Non cancellato: in %1 è montato un altro file; ciò che mostra si trova altrove ed è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>Non cancellato: %1 appartiene a un altro utente ed è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>Non cancellato: %1 appartiene a un altro utente e lo sticky bit della sua cartella consente solo al proprietario di rimuoverlo; è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>impossibile bloccare %1 per questa cancellazione</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>l&apos;elenco delle attività è vuoto: non resta nulla di ciò che nominava da cancellare. Pianifica di nuovo l&apos;attività</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>impossibile usare la cartella %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">la cartella %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>Non cancellato: %1: %2. È stato lasciato al suo posto, parzialmente sovrascritto. Cancellalo di nuovo.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Sovrascritto e rimosso, ma il nome di %1 non ha potuto essere sovrascritto prima: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>Non cancellato: non è stato possibile rimuoverlo né ridargli il suo nome, e resta in %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>Non cancellato: %1 file di riempimento non hanno potuto essere rimossi da %2, e il volume ha solo %3 liberi finché non lo saranno. Rimuovi quella cartella.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">Non cancellato: l&apos;operazione non ha potuto annotare %1 nella sua cartella dei registri prima di cancellarlo (la cartella potrebbe essere piena o di sola lettura), quindi è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>Lo spazio che il file system di %1 tiene da parte è stato ridotto per la cancellazione e non ha potuto essere ripristinato. La prossima cancellazione del suo spazio libero lo ripristinerà.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>il suo volume è pieno (la quota disco di questo utente è esaurita)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>è stato raggiunto il limite di dimensione dei file impostato per questo programma</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>il sistema ha continuato a interrompere la chiamata</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>il sistema ha continuato a chiedere di riprovare più tardi</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>il sistema si è rifiutato di spostare il nome</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>ci sono troppi file aperti</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non è sufficiente</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>durante la scrittura</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>durante il trasferimento sul dispositivo</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>durante la rilettura</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>durante l&apos;apertura</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>durante il controllo della dimensione</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>durante la rinomina</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>durante la rimozione</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>durante lo svuotamento</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>ciò che è stato riletto era diverso da ciò che era stato scritto (il dispositivo non l&apos;ha conservato)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>Non cancellato: %1 è troppo in profondità per il limite di file aperti: il programma aveva %2 file aperti e può averne al massimo %3 aperti contemporaneamente. Alza quel limite e cancellalo di nuovo.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>Non cancellato: l&apos;operazione non ha potuto annotare %1 nella sua cartella dei registri prima di cancellarlo: %2. È stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>Non cancellato: il programma si è chiuso durante la cancellazione e %1 è stato poi spostato o rimosso da qualcun altro. Può essere stato sovrascritto in parte e i suoi dati possono sopravvivere dove è finito. Cancellalo di nuovo lì.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>Non cancellato: %1 è stato sovrascritto e svuotato, ma non è stato possibile rimuoverne il nome: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>Non cancellato: il processo è stato interrotto prima di raggiungere la cartella %1 stessa; %2 degli elementi al suo interno sono stati cancellati e %3 sono rimasti.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Sovrascritto, ma i valori precedenti di questi attributi estesi possono ancora essere letti dove il file system del suo volume conserva copie di ciò che ha modificato (il suo journal, la parte inutilizzata dell&apos;inode del file o un cluster di dati): %1. Cancella lo spazio libero di quel volume per completare.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>il nome %1, dove deve trovarsi la cartella di questo utente, è occupato dall&apos;utente %2. Chieda all&apos;amministratore di rimuovere ciò che vi si trova</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>non è stato possibile leggere il file delle impostazioni %1 (%2), quindi l&apos;algoritmo di cancellazione scelto lì non è noto</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Riavvia</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Cancellazione in corso </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dati</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Cancellazione in corso</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Cancellazione tracce</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Cancellazione spazio libero</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Cancellazione file e cartelle</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Cancellazione pianificata</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Interrompi processo</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Vuoi interrompere il processo in corso?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>Il volume selezionato non è più disponibile. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>Impossibile avviare la cancellazione. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Cancellazione non riuscita</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Processo interrotto</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>Il processo di cancellazione è stato interrotto. Gli elementi non ancora cancellati sono rimasti invariati.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>La cancellazione delle tracce è completata.
Riavvia il sistema per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>La cancellazione dello spazio libero del volume selezionato è completata.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>La cancellazione dei file e delle cartelle selezionati è completata.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Cancellazione completata</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Percorso: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Registri di cancellazione</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>Il processo di cancellazione è terminato, ma alcuni elementi non sono stati cancellati. Il riepilogo indica quali.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>La cancellazione dei file e delle cartelle selezionati è completata, con una nota:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Connessione a Vantor Cloud in corso...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>Non è possibile conservare i registri di questa cancellazione: %1. Non è stato cancellato nulla. Libera spazio nella cartella dei dati e avvia di nuovo la cancellazione.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Cloud Vantor</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>Non tutti i registri della cancellazione %1 hanno raggiunto il cloud Vantor. Caricala dalla pagina Rapporti per inviare il resto.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>È in corso un&apos;altra cancellazione (una cancellazione pianificata o il programma avviato di nuovo). Non è stato cancellato nulla. Attendi che sia terminata, poi cancella di nuovo.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Il cloud Vantor ha assegnato a questa cancellazione il numero %1, che una cancellazione precedente su questo computer ha già. La cancellazione è registrata come %2 e non è stata inviata; caricala dalla pagina Rapporti.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>Il processo di cancellazione è terminato, ma non tutti i suoi registri sono stati salvati: nella pagina Rapporti mancano alcuni dei suoi elementi.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud ha accettato questa cancellazione ma non le ha assegnato un numero utilizzabile da questo programma. Risposta: %1. La cancellazione è registrata come %2 e non è stata inviata; caricala dalla pagina Rapporti.</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Modulo</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Connetti al cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nome@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Hai inserito un URL web non valido. Connessione al cloud non riuscita.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Connetti al cloud</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>Accesso al tuo account cloud eseguito correttamente</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Impossibile connettersi.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Vuoi davvero disconnetterti dal tuo account cloud?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Inserisci ID utente e password per accedere.</translation>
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
        <translation>Utility Disco</translation>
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
        <translation>QuickTime Player</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Note</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>Oggetti recenti</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Immagine disco recente</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Cartella/server recente</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Database recente</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Elemento recente</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Conversioni recenti</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>File nella cache</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Cartella utilizzata di recente</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>File nella cache</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Miniatura memorizzata nella cache</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Visualizzatore documenti</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>File e cartelle</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Cancellazione pianificata</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>Sincronizzazione del rapporto non riuscita. Collega l&apos;app all&apos;account Vantor Cloud e sincronizza di nuovo.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Cancella file e cartelle</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Cancella tracce</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Cancella spazio libero</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>ID rapporto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>File totali</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riusciti</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Stato del processo</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Di seguito sono elencati i rapporti di cancellazione a prova di manomissione. Scegli un intervallo di date o un tipo di cancellazione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fai clic sull&apos;icona di anteprima &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona e salva il rapporto nel formato desiderato. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;per vedere il rapporto in una nuova finestra.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  Dal</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  Al</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Cerca rapporto</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Impostazioni rapporto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Anteprima rapporto</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Carica rapporto</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>Impossibile creare l&apos;anteprima del rapporto.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>L&apos;anteprima del rapporto è stata salvata come %1, ma nessun programma è riuscito ad aprirla.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>Seleziona un rapporto da salvare.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Anteprima</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Carica rapporto</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>Il rapporto di cancellazione è già sincronizzato con il cloud Vantor.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>Il rapporto di cancellazione è stato sincronizzato con il cloud Vantor.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Cerca rapporto</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Sincronizzato con il cloud Vantor.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Non inviato completamente al cloud Vantor: fai clic per caricarlo.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>I registri di questa cancellazione sono ancora in fase di invio al cloud Vantor. Caricala quando sono stati inviati, se l&apos;elenco lo propone ancora.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>Sincronizzazione del rapporto non riuscita: il cloud Vantor non l&apos;ha accettato (stato HTTP %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>Sincronizzazione del rapporto non riuscita: il cloud Vantor non l&apos;ha accettato. Ha risposto: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>Sincronizzazione del rapporto non riuscita: il cloud Vantor non ha risposto. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>Sincronizzazione del rapporto non riuscita: il cloud Vantor non è raggiungibile. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>I registri già inviati senza risposta non sono stati inviati di nuovo, perché nessuno raggiunga il cloud Vantor due volte: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>Sincronizzazione del rapporto di cancellazione non riuscita: Vantor cloud gli ha assegnato il numero %1, che ha già una cancellazione precedente su questo computer. La cancellazione mantiene il proprio numero e non è stata inviata.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>Sincronizzazione del rapporto di cancellazione non riuscita: Vantor cloud non gli ha assegnato un numero utilizzabile da questo programma. Risposta: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>Sincronizzazione del rapporto di cancellazione non riuscita: non è stato possibile modificare i registri di cancellazione su questo computer. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>Log di CUPS</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Log di installazione</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>Log della posta</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>Log PPP</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>Tutte le cache di sistema</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Log di condivisione web</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Messaggi diagnostici (Syslog)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>Log FSCK</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Cronologia di Bash</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Log dell&apos;Utility Disco</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>Stato dell&apos;applicazione salvato</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Rapporti diagnostici</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Log di sistema Apple</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Log di Google Drive</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Log del Gestore Installazione Flash Player</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Log del servizio di sincronizzazione</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>Log di configurazione di LKDC</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>Log del simulatore iOS</translation>
    </message>
</context>
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>Con i cookie vengono cancellati anche i dati che i siti hanno salvato accanto a essi (Local Storage, Service Worker, File System): non si possono cancellare separatamente.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Condivide un file con &quot;%1&quot;: i due vengono selezionati e cancellati insieme.</translation>
    </message>
</context>
</TS>
