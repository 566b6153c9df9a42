<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Mit Cloud verbinden</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Sie haben eine ungültige Web-URL eingegeben. Die Verbindung zur Cloud ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Mit Cloud verbinden</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>Sie haben sich erfolgreich bei Ihrem Cloud-Konto angemeldet</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Verbindung nicht möglich.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Möchten Sie sich wirklich von Ihrem Cloud-Konto abmelden?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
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
        <translation>Anwendungsspuren</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Mac-Anwendung</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Chat-Anwendung</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Browseraktivität</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>Apple-Menü</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>Festplattendienstprogramm</translation>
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
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Notizen</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>Aktuelle Elemente</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Aktuelles Disk-Image</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Aktueller Ordner/Server</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Aktuelle Datenbank</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Aktuelles Element</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Aktuelle Konvertierungen</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Cachet Dateien</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Kürzlich verwendeter Ordner</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Cachet Dateien</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Zwischengespeichertes Miniaturbild</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>CUPS-Protokolle</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Installationsprotokolle</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>E-Mail-Protokolle</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>PPP-Protokolle</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>Alle Systemcaches</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Web-Sharing-Protokolle</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Diagnosemeldungen (Syslogs)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>FSCK-Protokolle</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Bash-Verlauf</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Festplatten-Dienstprogramm-Protokolle</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>Gespeicherter Anwendungsstatus</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Diagnoseberichte</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Apple Systemprotokolle</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Google Drive-Protokolle</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Flash Player Installationsmanager-Protokolle</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Sync-Service-Protokolle</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>LKDC Einrichtungsprotokolle</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>iOS-Simulator-Protokolle</translation>
    </message>
</context>
</TS>
