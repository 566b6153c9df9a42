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
        <translation type="vanished">Formular</translation>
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
        <translation type="vanished">Dialog</translation>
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
        <translation type="vanished">Dialog</translation>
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
        <translation>Systemspuren</translation>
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
        <translation>Zuletzt verwendete Objekte</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Zuletzt verwendetes Disk-Image</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Zuletzt verwendeter Ordner/Server</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Zuletzt verwendete Datenbank</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt verwendete Datei</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Zuletzt verwendetes Objekt</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Letzte Konvertierungen</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Cache-Dateien</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Kürzlich verwendeter Ordner</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Cache-Dateien</translation>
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
<context>
    <name>EraseFileFolder</name>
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
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source> removed</source>
        <translation> entfernt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sucht nach Nutzungsspuren wie Internetspuren von Webbrowsern, Systemspuren von macOS und Anwendungsspuren von Apps, die bei der Nutzung des Mac entstehen. Diese Option sucht und löscht alle Spuren, um Ihre Privatsphäre zu schützen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Spuren löschen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Anwendungsspuren     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Browseraktivität     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Systemspuren     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie Elemente aus und klicken Sie auf „Jetzt löschen“, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Freien Speicher löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Löschen Sie den freien Speicher Ihrer Volumes, um gelöschte Daten endgültig zu entfernen. Vorhandene Daten auf dem Volume bleiben unberührt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Wählen Sie das Volume aus und klicken Sie auf „Jetzt löschen“, um fortzufahren.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> frei von </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Fortfahren bestätigen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Diese Aktion löscht die ausgewählten Daten endgültig.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Zu löschende Dateien hierher ziehen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Suchen &amp;&amp; Löschen</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Suchen &amp;&amp; Löschen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Dateien und Ordner löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ziehen Sie Dateien/Ordner in das Feld unten oder klicken Sie auf „Datei auswählen“, um sie hinzuzufügen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit „Suchen &amp;amp; Löschen“ finden und löschen Sie bestimmte Dateien.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>Symbol.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Datei und Ordner hinzufügen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Zum Löschen auswählen</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Wählen Sie die zu löschenden Dateien/Ordner aus.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>Systemdateien werden nicht in die Löschliste aufgenommen. Sie können nur Benutzerdaten löschen.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Datei oder Ordner auswählen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Suchen &amp; Löschen</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>Systemdateien werden nicht in die Löschliste aufgenommen. Sie können nur Benutzerdaten löschen.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Suchen &amp; Löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dateiname:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Mehrere Dateinamen durch „ ; “ (Semikolon) trennen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speicherort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>Der Dateiname darf höchstens 64
Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Datei oder Ordner auswählen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Sie haben einen Ordner des Betriebssystems ausgewählt.
Dieser Ordner kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Geben Sie den zu suchenden Dateinamen ein.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Wählen Sie den Speicherort für die Suche aus.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Ungültige Suchkriterien.</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Neustart</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Löschen läuft </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Löschen läuft</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Spuren werden gelöscht</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Freier Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Dateien und Ordner werden gelöscht</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Geplante Löschung</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>Das ausgewählte Volume ist nicht mehr verfügbar. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>Das Löschen konnte nicht gestartet werden. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>Der Löschvorgang wurde angehalten. Noch nicht gelöschte Elemente blieben unverändert.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>Das Löschen der Spuren ist abgeschlossen.
Starten Sie das System neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>Das Löschen des freien Speichers des ausgewählten Volumes ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>Das Löschen der ausgewählten Dateien und Ordner ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Löschen abgeschlossen</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>Der Löschvorgang ist beendet, aber einige Elemente konnten nicht gelöscht werden. Die Zusammenfassung zeigt, welche.</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
</context>
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     Info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Produktinformationen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Systeminformationen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>BS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Support kontaktieren</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation>Die Lizenz konnte nicht geöffnet werden: Es wurde kein Programm zum Anzeigen von PDF-Dokumenten gefunden.
Das Dokument liegt hier:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation>Die Support-Seite konnte nicht geöffnet werden: Es wurde kein Webbrowser gefunden.
Die Adresse lautet:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>FullDiskAccess</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Festplattenvollzugriff erteilen</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Datenschutz &amp; Sicherheit öffnen</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Festplattenvollzugriff öffnen</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>Um Ihre Daten sicher zu löschen, müssen Sie den Festplattenvollzugriff erteilen.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Öffnen Sie den Tab „Privatsphäre“ im Fenster „Sicherheit &amp; Privatsphäre“.</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Klicken Sie auf das Schloss-Symbol und geben Sie Ihr Administratorpasswort ein.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Öffnen Sie „Festplattenvollzugriff“ und markieren Sie „VantorFileEraser“.</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Starten Sie die App neu, damit die Änderungen wirksam werden.</translation>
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
        <translation>Aktivieren Sie den Schalter neben „VantorFileEraser“ und geben Sie bei Aufforderung das Administratorpasswort ein.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Markieren Sie „VantorFileEraser“.</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>App neu starten</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Starten Sie „Vantor File Eraser“ neu, nachdem
Sie den Festplattenvollzugriff erteilt haben</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Löschen abgeschlossen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Später neu starten</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Vantor File Eraser wird initialisiert...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser wird initialisiert...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Dateien &amp; Ordner</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Sensible, nicht mehr benötigte Dateien und Ordner löschen.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Freien Speicher des gewählten Volumes löschen.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Spuren löschen und keine Fußabdrücke hinterlassen.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Löschberichte ansehen und herunterladen.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Löschaufgaben zeitlich planen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Mit Vantor Cloud verbunden</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Mit Vantor Cloud verbinden</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser aktualisieren</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Über Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Hilfehandbuch öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Möchten Sie die App wirklich beenden?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>Die Anwendung ist auf dem neuesten Stand.</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation>Richten Sie eine Löschaufgabe ein, die regelmäßig System-, Browser- und Anwendungsspuren sucht und löscht, die bei der Nutzung entstehen.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Dateien/Ordner auswählen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Ausführen:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort für die geplante Löschaufgabe speichern:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichern Sie hier das Passwort Ihres Computers, damit die geplante Löschaufgabe automatisch läuft. Die Aufgabe wird dann ausgeführt, ohne auf Ihre Passworteingabe zu warten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Aufgabe startet automatisch zur geplanten Zeit. Die Bereinigung erfolgt gemäß den festgelegten Einstellungen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Elemente wählen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Hier klicken, um die Einstellungen für geplantes Löschen von Spuren zu ändern</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Dateien &amp;&amp; Ordner löschen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Wiederkehrende Datenlöschung automatisieren. Gelöscht wird gemäß den Einstellungen.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Sie haben einen Ordner des Betriebssystems gewählt.
Dieser Ordner kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>Die Aufgabe läuft am %1. jedes Monats. Monate mit weniger Tagen werden übersprungen.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>Die Löschaufgabe konnte nicht geplant werden. Die Aufgabendateien konnten nicht geschrieben oder geladen werden.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Wählen Sie Dateien/Ordner für die geplante Löschung aus.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation>Damit der Planer automatisch laufen kann, empfiehlt es sich, das Passwort Ihres Computers zu speichern.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Wählen Sie Spuren für die geplante Löschung aus.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">Hauptfenster</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Dateien &amp;&amp; Ordner löschen</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Freien Speicher löschen</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Spuren löschen</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Geplante Löschung</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Berichte</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Einstellungen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Mit Vantor Cloud verbinden</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Mit Vantor Cloud verbunden</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser aktualisieren</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Über Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>E-Mail an den Kestrel-Support</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>Supportbereich anzeigen</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>Artikel der Wissensdatenbank anzeigen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>Die Anwendung ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>Möchten Sie die Anwendung wirklich beenden? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Zum Löschen auswählen</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Wählen Sie die Spuren aus, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Wählen Sie ein Volume aus, dessen freien Speicherplatz Sie löschen möchten.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>Das ausgewählte Volume ist nicht mehr eingehängt.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>Die Auswahl enthält nichts, was gelöscht werden kann.</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Aufgabe erfolgreich geplant.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Wählen Sie Dateien/Ordner für die geplante Löschung aus.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Löschvorgang läuft</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>Ein Löschvorgang läuft.
Bitte warten Sie, bis er endet, oder stoppen Sie ihn, bevor Sie die Seite wechseln.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>Ein Löschvorgang läuft.
Bitte warten Sie, bis er endet, oder stoppen Sie ihn, bevor Sie zum Startbildschirm zurückkehren.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>Ein Löschvorgang läuft.
Bitte warten Sie, bis er endet, oder stoppen Sie ihn, bevor Sie einen weiteren Löschvorgang starten.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden.
Bitte schreiben Sie an:
%1</translation>
    </message>
</context>
</TS>
