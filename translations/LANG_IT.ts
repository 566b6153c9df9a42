<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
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
        <translation>Finestra di dialogo</translation>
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
        <translation>Attività navigazion</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Tracce di sistema</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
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
</TS>
