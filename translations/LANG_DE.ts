<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation type="vanished">Die Lizenz konnte nicht geöffnet werden: Es wurde kein Programm zum Anzeigen von PDF-Dokumenten gefunden.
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
        <translation type="vanished">Die Support-Seite konnte nicht geöffnet werden: Es wurde kein Webbrowser gefunden.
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
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>Das Update konnte nicht vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>Die Versionsangabe auf dem Update-Server ist ungültig.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>sie ist keine Datenbank</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>sie ist beschädigt</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>Die Protokolldatenbank %1 konnte nicht gelesen werden: %2. Sie wurde unverändert als %3 aufbewahrt, und eine neue Protokolldatenbank wurde angelegt. Die Protokolle der Löschungen, die inzwischen beiseitegelegt worden waren, wurden in die neue geschrieben. Protokolle, die nur in der alten Datei stehen, werden nicht angezeigt; sie lassen sich mit den Werkzeugen von SQLite noch daraus lesen.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Update erfolgreich installiert</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>Das Update von Vantor File Eraser wurde erfolgreich heruntergeladen und installiert.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Klicken Sie auf OK und starten Sie Vantor File Eraser neu, um die aktualisierte Version zu verwenden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Download läuft...</translation>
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
        <source> erased</source>
        <translation> gelöscht</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formular</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Vorgang fehlgeschlagen</translation>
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
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sucht nach Nutzungsspuren wie Internetspuren von Webbrowsern, Systemspuren dieses Computers und Anwendungsspuren von Apps, die bei der Nutzung dieses Computers entstehen. Diese Option sucht und löscht alle Spuren, um Ihre Privatsphäre zu schützen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <message>
        <source>Selected volume:</source>
        <translation>Ausgewähltes Volume:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Ausgewählte Volumes:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Unberührt gelassene Einhängepunkte: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Unverändert gelassene Einträge anderer Benutzer: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Spuren des Benutzerkontos: %1</translation>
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
        <translation type="vanished">Ordner auswählen</translation>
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
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>Diese Elemente wurden nicht hinzugefügt, weil ihre Namen nicht genau gelesen werden können:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>Diese Elemente wurden nicht hinzugefügt: Ein als Text abgelegter Name kann keinen Zeilenumbruch enthalten. Legen Sie die Dateien selbst ab oder fügen Sie sie mit „Hinzufügen“ hinzu:
%1</translation>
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
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden.
Bitte schreiben Sie an:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>Die Seite konnte hier nicht geöffnet werden.
Sie ist zu finden unter:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>Das Dokument konnte nicht geöffnet werden: Es wurde kein Programm zum Anzeigen gefunden.
Das Dokument liegt hier:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab konnte die geplanten Aufgaben nicht auflisten: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab hat die neue Aufgabe nicht übernommen: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>Die Aufgabendatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>Die Aufgabendatei %1 beschreibt keine vollständige Aufgabe.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron ist auf diesem System nicht installiert (das Programm crontab wurde nicht gefunden).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>der Name des Ordners &quot;%1&quot; enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das eine crontab-Zeile nicht aufnehmen kann. Benennen Sie den Ordner um (oder verwenden Sie das Programm aus einem anderen Ordner) und planen Sie die Aufgabe erneut.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>die Einstellung %1 (&quot;%2&quot;) enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das eine crontab-Zeile nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>der persönliche Ordner (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>der Basisordner der Daten (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>die Berechtigungsdatei der Anzeige (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>der Stammordner der Installation (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>die Einstellung %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>der Pfad des Programms</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>die Protokolldatei</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 Zeichen)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>der Befehl der Aufgabe ist %1 Zeichen lang, länger als cron annimmt.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>der Befehl der Aufgabe ist %1 Zeichen lang, länger als cron annimmt. Seine längsten Teile: %2. Verwenden Sie dort kürzere Ordnernamen (oder verschieben Sie das Programm oder den Datenordner an einen kürzeren Pfad) und planen Sie die Aufgabe erneut.</translation>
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
    <name>PageFormat</name>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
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
    <name>QDownloadApp</name>
    <message>
        <source>Please wait as this process will take several </source>
        <translation>Bitte warten Sie, dieser Vorgang dauert einige </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>Sekunden bis wenige Minuten. </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB von  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB kopiert) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Übertragungsrate: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>Das Update konnte nicht heruntergeladen werden. Vantor File Eraser wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Update wird installiert</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">Die heruntergeladene Aktualisierung ist beschädigt oder ungültig. Vantor File Eraser wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">Die Aktualisierung konnte nicht installiert werden. Vantor File Eraser wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser wurde nicht verändert.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>Sie dürfen den Ordner von Vantor File Eraser nicht ändern (%1): %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 MB bisher empfangen)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>Das heruntergeladene Update ist beschädigt oder ungültig.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>Es ist nicht genug freier Speicherplatz vorhanden, um das Update zu installieren.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>Sie dürfen den Ordner von Vantor File Eraser nicht ändern.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>Das Programm im heruntergeladenen Update kann auf diesem Computer nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>Das heruntergeladene Update ist größer, als ein Update von Vantor File Eraser sein kann.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>Für diese Installation ist keine Seite der neuen Version eingerichtet.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>Die Seite der neuen Version konnte auf diesem Computer nicht geöffnet werden. Öffnen Sie diese Adresse in einem Webbrowser, um sie zu erhalten:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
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
    <message>
        <source>Desktop Application</source>
        <translation>Desktop-Anwendung</translation>
    </message>
</context>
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
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>Die Protokolldatenbank konnte nicht beschrieben werden, und die Protokolle dieser Löschung konnten auch nicht anderweitig aufbewahrt werden. Von dieser Löschung wurde kein vollständiges Protokoll gespeichert.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>Die Protokolldatenbank konnte nicht beschrieben werden. Die Protokolle dieser Löschung wurden in &quot;%1&quot; aufbewahrt und werden beim nächsten Start in die Datenbank geschrieben.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Bericht anpassen</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Bitte geben Sie die Angaben in den Feldern unten ein. Diese Werte erscheinen in allen ab jetzt erstellten Berichten. Namen und Abteilungen bleiben, wie sie mit jeder Löschung gespeichert wurden; Kopfzeile und Bilder gelten für jeden ab jetzt gespeicherten Bericht.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Löschende Person</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Prüfende Person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Kopfzeilentext</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Unterschriften</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Techniker wählen</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Prüfer wählen</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Logo oben wählen</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Wasserzeichen wählen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Bild (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Bild (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Bild (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Ordner auswählen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Bilddateien (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>Die Berichtseinstellungen konnten nicht gespeichert werden. Prüfen Sie, ob die Einstellungsdatei beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Berichtsinformationen:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Löschübersicht:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Hardware-/Softwareinformationen:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Prozessübersicht:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Lösch- und Prüfdetails:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>Hiermit bestätige ich, dass die Datenlöschung gemäß der vorgegebenen Spezifikation durchgeführt wurde.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Techniker der Datenlöschung</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>Die Angaben in diesem Bericht sind digital geschützt und wurden vom Vantor-Profilierungsprozess erstellt.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor ist eine Innovation von Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Ausführlicher Löschbericht</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Dateityp für den Bericht wählen</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Bitte wählen Sie unten einen Ordner aus:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ungültiger Speicherort</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Wählen Sie einen gültigen Speicherort für den Bericht.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>Diese Berichte konnten im gewählten Ordner nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Speichern abgeschlossen</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>Der ausgewählte Bericht wurde gespeichert.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Dateien und Ordner löschen:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Volume löschen:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*Um den vollständigen Bericht mit Anhang zu sehen, speichern Sie ihn auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser ist eine Innovation von Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>Prozessstatus:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Prozessmodus:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>Berichts-ID:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Digitale Kennung:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Berichtsdatum:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Dateien und Ordner löschen:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Freien Speicher löschen:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Spuren löschen:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Vom Planer gelöscht:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Erfolgreich:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computername:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>Systemversion:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Überprüfung:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Gelöscht von:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Abteilung:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Geprüft von:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Dateien und Ordner löschen (Gesamt: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Freien Speicher löschen (Gesamt: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Spuren löschen (Gesamt: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Vom Planer gelöscht (Gesamt: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Erfolgreich: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, freier Speicher gesamt: %2 Byte, gelöschter freier Speicher: %3 Byte,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Speicherort wählen:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> dd. MMMM yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Gespeichert:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Prozessmodus :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Bericht %1 von %2 wird gespeichert: %3 von %4 Zeilen</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>Das Bild %1 wurde nicht verwendet: Es ist %2 x %3 Pixel groß, und ein Bericht nimmt Bilder bis %4 x %4 Pixel.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... und %1 weitere im selben Ordner.</translation>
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
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Wird gelöscht....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Vorgang anhalten</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Richten Sie eine Löschaufgabe ein, die regelmäßig System-, Browser- und Anwendungsspuren sucht und löscht, die bei der Nutzung entstehen.</translation>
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
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort für die geplante Löschaufgabe speichern:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichern Sie hier das Passwort Ihres Computers, damit die geplante Löschaufgabe automatisch läuft. Die Aufgabe wird dann ausgeführt, ohne auf Ihre Passworteingabe zu warten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Aufgabe startet automatisch zur geplanten Zeit. Die Bereinigung erfolgt gemäß den festgelegten Einstellungen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Dateien und Ordner löschen</translation>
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
        <translation>Sie haben einen Ordner des Betriebssystems ausgewählt.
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
        <translation type="vanished">Passwort speichern</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">Damit der Planer automatisch laufen kann, empfiehlt es sich, das Passwort Ihres Computers zu speichern.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Wählen Sie Spuren für die geplante Löschung aus.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>Die Löschaufgabe konnte nicht geplant werden: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Richten Sie eine Löschaufgabe ein, die regelmäßig System-, Browser- und Anwendungsspuren sucht und löscht, die bei der Nutzung entstehen.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speichern Sie hier das Passwort Ihres Benutzerkontos, damit die geplante Löschaufgabe automatisch läuft. Die Aufgabe wird dann ausgeführt, ohne auf Ihre Passworteingabe zu warten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Aufgabe startet automatisch zur geplanten Zeit. Das System wird gemäß den festgelegten Einstellungen bereinigt. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">Damit der Planer automatisch läuft, empfiehlt es sich, das Passwort Ihres Benutzerkontos zu speichern.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benutzerkonto der geplanten Löschaufgabe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Aufgabe läuft zur gewählten Zeit aus dem eigenen Zeitplan Ihres Benutzerkontos, unter Ihrem Konto. Sie braucht kein Passwort: Es wird weder abgefragt noch gespeichert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">es ist ein geschützter Ordner oder liegt in einem</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">es liegt in einem Ordner, den ein anderer Benutzer ändern darf</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">die Aufgabenliste gehört nicht dem Benutzer oder andere dürfen sie ändern</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>es ist keine Häufigkeit oder Uhrzeit gewählt</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">die Aufgabenliste konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">die Aufgabenliste konnte nicht gelesen werden: sie ist beschädigt oder keine Aufgabenliste</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>die Aufgabenliste wäre größer als %1 MB, mehr als eine Aufgabenliste aufnehmen kann. Wählen Sie weniger Elemente oder die Ordner, in denen sie liegen</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>der Name von %1 enthält ein Steuerzeichen, das eine Aufgabenliste nicht aufnehmen kann. Benennen Sie es um oder wählen Sie den Ordner, in dem es liegt</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">die Aufgabenliste fehlt: sie wurde entfernt oder verschoben, nachdem die Aufgabe geplant wurde. Planen Sie die Aufgabe erneut</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">die Aufgabenliste ist größer als %1 MB, mehr als eine Aufgabenliste aufnehmen kann. Planen Sie die Aufgabe erneut mit weniger Elementen</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">dieser Eintrag ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">die Aufgabenliste ist leer: nichts, was sie nannte, ist noch zu löschen. Planen Sie die Aufgabe erneut</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>der Benutzer %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>jeder Benutzer</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>die Gruppe %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>%1 konnte nicht geprüft werden (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>das Programm %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>den Ordner %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>die Aufgaben des Administrators laufen als root, und %1 kann %2 ändern: die Aufgabe würde alles, was dort abgelegt wird, als root ausführen. Installieren Sie Vantor File Eraser in einem Ordner, den nur der Administrator ändern kann (etwa /opt), und planen Sie die Aufgabe von dort</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>Dateien und Ordnern</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>Die geplante Löschung von %1 startete Vantor File Eraser aus %2, wo es nicht mehr liegt. Sie startet es jetzt aus %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>Die geplante Löschung von %1 startet Vantor File Eraser aus %2, wo es nicht mehr liegt, und konnte nicht auf %3 umgestellt werden: %4. Planen Sie die Aufgabe erneut.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>andere Benutzer können den Ordner %1 ändern</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>die geplanten Aufgaben liegen in %1, und %2: was dort liegt, käme in die Crontab dieses Benutzers. Planen Sie die Aufgabe in einer Sitzung, deren Konfigurationsordner (XDG_CONFIG_HOME) diesem Benutzer selbst gehört</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser startet nicht als root: Was es ausführt und lädt, konnte nicht geprüft werden, da %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser startet nicht als root: %1 kann %2 ändern, und was dort abgelegt wird, liefe als root. Installieren Sie Vantor File Eraser in einem Ordner, den nur der Administrator ändern kann (etwa /opt), und starten Sie es von dort.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>Die geplanten Aufgaben in %1 wurden unverändert gelassen: %2, und was dort liegt, kommt nicht in die Crontab dieses Benutzers.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>Die geplante Löschung von %1 in %2 wurde unverändert gelassen: Die Datei gehört nicht diesem Benutzer, oder andere können sie ändern.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>Die geplante Löschung von %1 wurde unverändert gelassen: Der Datenordner, den ihre Aufgabe nennt, kann nicht verwendet werden, da %2. Planen Sie die Aufgabe erneut.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>die für das geplante Löschen gewählten Spuren haben auf diesem Computer keine Einträge, die Aufgabe würde also nichts löschen. Wählen Sie in den Einstellungen andere Spuren (Hier klicken, um die Einstellungen für geplantes Löschen von Spuren zu ändern) und planen Sie die Aufgabe erneut</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>Das geplante Löschen von %1 war für %2 vorgesehen und wurde nicht ausgeführt: Der Computer war aus oder im Ruhezustand, oder cron lief zu dieser Zeit nicht. Es wurde nichts gelöscht; die Aufgabe läuft wieder zu ihrer nächsten Zeit.</translation>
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
        <translation type="vanished">Ordner auswählen</translation>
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
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Anwendungsspuren      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Browseraktivität    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   Systemspuren     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Löschoptionen</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Löschalgorithmus</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Keine Überprüfung</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Stichprobenprüfung</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Vollständige Überprüfung</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden: Der Datenträger ist möglicherweise voll oder schreibgeschützt. Die gespeicherten Einstellungen bleiben unverändert, und geplante Löschaufgaben verwenden sie weiterhin; die neuen gelten, bis das Programm geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>Eine neue Version von Vantor File Eraser ist verfügbar. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Eine neue Hauptversion von Vantor File Eraser ist jetzt verfügbar. Möchten Sie auf die neue Version umsteigen?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>Bei der Installation der neuen Version von Vantor File Eraser werden alle Dateien der alten Version entfernt.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Klicken Sie auf Installieren, um die neue Version von Vantor File Eraser herunterzuladen.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Update</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>Der Datenordner %1 konnte nicht angelegt werden (%2). Vantor File Eraser speichert dort seine Einstellungen und die Protokolle jeder Löschung und kann ohne ihn nicht starten.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">der Übergabeeintrag %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Geplante Löschung nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">das Programm konnte nicht aus %1 gestartet werden</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">der Übergabeeintrag %1 war nicht mehr vorhanden (ein anderer Start des Programms hat ihn übernommen oder entfernt)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Der Datenordner %1 kann nicht verwendet werden: Der Ordner %2 gehört einem anderen Benutzer. Vantor File Eraser speichert dort seine Einstellungen und die Protokolle jeder Löschung und startet nicht, solange ein anderer Benutzer sie ändern kann.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Der Datenordner %1 kann nicht verwendet werden: Andere Benutzer können ändern, was der Ordner %2 enthält. Vantor File Eraser speichert dort seine Einstellungen und die Protokolle jeder Löschung und startet nicht, solange ein anderer Benutzer sie ändern kann.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Der Datenordner %1 gehört einem anderen Benutzer. Vantor File Eraser speichert dort seine Einstellungen und die Protokolle jeder Löschung und startet nicht, solange ein anderer Benutzer sie ändern kann.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Andere Benutzer können ändern, was der Datenordner %1 enthält. Vantor File Eraser speichert dort seine Einstellungen und die Protokolle jeder Löschung und startet nicht, solange ein anderer Benutzer sie ändern kann.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Löschung planen</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Geplante Löschungen können nicht laufen, und die Antwort auf die Vereinbarung kann nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>Dieses Programm gibt es für diesen Computer nicht.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>Dieser Computer legt diese Spuren nicht an.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Nur ein Administrator darf diese Dateien entfernen.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>Dieses Programm ist auf diesem Computer nicht installiert.</translation>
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
        <translation>          Dateien und Ordner löschen</translation>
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
        <translation>          Löschung planen</translation>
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
        <translation type="vanished">Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Verbunden</translation>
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
        <translation type="vanished">Aktualisierung</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">Die Anwendung ist auf dem neuesten Stand.</translation>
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
        <translation type="vanished">Es konnte kein E-Mail-Programm geöffnet werden.
Bitte schreiben Sie an:
%1</translation>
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
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>Protokolle einer Löschung werden noch an die Vantor Cloud gesendet. Warten, bis sie gesendet sind, oder jetzt beenden und sie später mit „Hochladen“ auf der Berichtsseite senden?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Später senden</translation>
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
    <name>UnendedRuns</name>
    <message>
        <source>Vantor File Eraser ended before an erasure was finished.</source>
        <translation>Vantor File Eraser wurde beendet, bevor ein Löschvorgang abgeschlossen war.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Löschvorgang %1, gestartet %2: %3 Elemente gelöscht, %4 teilweise überschrieben zurückgelassen (erneut löschen), %5 nicht erreicht.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>Auf der Seite „Berichte“ hat jeder Löschvorgang eine Zeile für jedes Element, das er gelöscht oder teilweise überschrieben zurückgelassen hat.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>Löschvorgang %1, gestartet %2, lief bis zu seinem Ende, aber seine Protokolle konnten damals nicht alle gespeichert werden: %3 Elemente gelöscht, %4 nicht gelöscht.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>Die zurückgelassenen Fülldateien konnten nicht entfernt werden: %1. Das Volume bleibt voll, bis dieser Ordner entfernt ist.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>Die Protokolldatenbank kann die Zeilen dieser Elemente jetzt nicht aufnehmen. Sie werden bei einem späteren Start geschrieben.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>Die Update-Adresse verwendet keine sichere Verbindung (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>Der Update-Server hat auf eine Adresse ohne sichere Verbindung (https) umgeleitet.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Das Zertifikat des Update-Servers konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>Der Update-Server hat mehr Daten gesendet als erwartet.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>Der Download konnte auf diesem Computer nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>Auf diesem Computer ist nicht genug freier Speicherplatz für das Update vorhanden.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>Der Update-Server hat unter der Update-Adresse keine Update-Dateien (nicht gefunden).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>Der Update-Server hat mit einem Fehler geantwortet.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>Der Update-Teil des Programms konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>Der Update-Server hat die Anfrage im Kreis umgeleitet.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>Der Update-Server hat die Anfrage mehr als %1-mal umgeleitet.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>Es ist keine Update-Adresse festgelegt.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>Die Update-Adresse %1 ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>Die Update-Adresse %1 muss mit „/“ enden.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>Die Anwendung ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">Es konnte nicht nach Updates gesucht werden. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>Updates können nicht gesucht werden: Für diese Installation ist keine Update-Adresse eingerichtet.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Es konnte nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>Details zur neuen Version: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Update für Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Details zur neuen Version:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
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
        <source>Update </source>
        <translation>Update </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Nach Updates suchen </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Klicken Sie unten auf „Nach Updates suchen“, um nach neuen Updates für </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser zu suchen. Eine aktive Internetverbindung ist erforderlich.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Ihre Anwendung ist auf dem neuesten Stand</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">der Ordner %1 konnte nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>Die Einstellungsdatei ist beschädigt und konnte nicht gelesen werden. Sie wurde als &quot;%1&quot; aufbewahrt; das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; ist keine normale Datei. Sie wurde nach &quot;%2&quot; verschoben; das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; kann weder gelesen noch beiseitegelegt werden. Das Programm läuft mit den Standardeinstellungen und speichert sie nicht.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>Die Einstellungsdatei enthielt einen ungültigen Wert für &quot;%1&quot;. Stattdessen wird der Standardwert verwendet.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; konnte nicht gelesen werden (%2). Sie blieb unverändert, und es werden keine Einstellungen über sie gespeichert. Bis sie gelesen werden kann oder Sie in den Einstellungen einen Löschalgorithmus wählen, wird nichts gelöscht.</translation>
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
        <translation>Dateien und Ordner</translation>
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
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Aktualisierung</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">Die Anwendung ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>Nur was zu &quot;%1&quot; gehört, wurde in dieser Datei gelöscht; der Rest blieb erhalten.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>es wird von einem anderen, geöffneten Programm verwendet (es hält die Datei oder schreibt sie beim Beenden zurück): Beenden Sie dieses Programm und löschen Sie erneut</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>es ist nicht die Art Datei, von der ein Teil ausgewählt wurde (%1); sie blieb, wie sie war</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>der Rest seines Inhalts konnte nicht in einer neuen Kopie bewahrt werden (%1); es blieb, wie es war</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>der Link %1 auf dem Weg gehört einem anderen Benutzer: ihm wurde nicht gefolgt</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>der Ordner %1, der den Link %2 auf dem Weg enthält, darf von einem anderen Benutzer geändert werden: dem Link wurde nicht gefolgt</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>ein Link auf dem Weg zu %1 führt aus den eigenen Ordnern des Benutzers hinaus: ihm wurde nicht gefolgt</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>Nicht gelöscht: Das Volume %1 ist nicht mehr eingehängt; an seiner Stelle wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>Nicht gelöscht: Der Pfad hat sich nach der Auswahl geändert (ein Ordner darauf wurde ersetzt oder verschoben).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>Nicht gelöscht: %1 hat weitere Namen (harte Links) außerhalb der Auswahl, die ihren Inhalt ebenfalls verlieren würden.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Überschrieben, aber das Dateisystem von %1 behält frühere Kopien der Daten im freien Speicher. Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Angehalten: %1 wurde teilweise überschrieben an seinem Ort belassen. Löschen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>Nicht gelöscht: %1 wurde während des Löschens immer größer und an seinem Ort belassen.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>Nicht gelöscht: Der Ordner %1 enthält noch Einträge.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>%1 freier Speicher, den das Dateisystem für den Administrator reserviert, konnte nicht überschrieben werden. Löschen Sie den freien Speicher erneut mit Administratorrechten.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>%1 freier Speicher, den das Dateisystem zurückhält, konnte nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Teilweise überschrieben an ihrem Ort belassen; erneut löschen:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>Nicht gelöscht: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>Das Journal des Dateisystems von %1, das noch Namen gelöschter Dateien enthalten kann, konnte nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Überschrieben, aber das Dateisystem von %1 (ein Netzwerk- oder Benutzerbereichs-Dateisystem) zeigt nicht, ob das Überschreiben die gespeicherten Daten erreicht hat.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>das System lässt keine Änderung zu (es ist möglicherweise als unveränderlich oder nur anfügbar markiert)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>keine Berechtigung zum Ändern (es selbst oder sein Ordner ist schreibgeschützt)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>sein Volume ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>es existiert nicht mehr</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>es wird gerade verwendet</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>sein Volume ist voll</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>das Gerät hat einen Ein-/Ausgabefehler gemeldet</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>Nicht gelöscht: %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>Nicht gelöscht: Die für %1 gewählte Löschmethode ist unbekannt; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>Nicht gelöscht: %1 konnte nicht vollständig gelöscht werden.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>Nicht gelöscht: keine Berechtigung, auf %1 zu schreiben. Löschen Sie den freien Speicher mit Administratorrechten.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%1 Einträge der Dateitabelle von %2, die noch kleine gelöschte Dateien und deren Namen enthalten können, konnten nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>Die Dateitabelle von %1, die noch kleine gelöschte Dateien und deren Namen enthalten kann, konnte nicht gelesen werden, um zu prüfen, ob sie überschrieben wurde.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>Die Ordner auf %1 können in ihren unbenutzten Einträgen noch Namen früher gelöschter Dateien enthalten, die keine Löschung des freien Speichers erreicht. Löschen Sie einen solchen Ordner und danach erneut den freien Speicher, um sie zu entfernen.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Überschrieben, aber eine andere Datei oder ein Snapshot auf %1 teilt diese Blöcke und behält die Daten. Nichts, was hier gelöscht wird, erreicht sie: Löschen Sie auch die anderen Kopien, oder löschen Sie den Snapshot und danach den freien Speicher dieses Volumes.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Überschrieben, aber das Journal von %1 behält Kopien der Dateiinhalte (data=journal). Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Nur im Overlay überschrieben: Das Original bleibt in seiner unteren Schicht unter %1, und das Overlay behält seinen Namen, um es zu verbergen. Nichts, was über das Overlay gelöscht wird, erreicht beides: Löschen Sie das Original selbst dort, wo es liegt.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Nur im Overlay %1 überschrieben: Das Original kann in einer unteren Schicht bleiben, die das Programm nicht sehen kann.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>Namen der auf %1 gelöschten Dateien und Ordner können in dem, was das Dateisystem aufbewahrt (sein Journal oder die Einträge seiner Ordner), noch lesbar sein. Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>Nicht gelöscht: Der Vorgang wurde angehalten, bevor er %1 erreichte. Daran wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>Nicht gelöscht: Der Vorgang wurde angehalten, bevor er %1 Elemente erreichte. Daran wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Nicht gelöscht: An %1 ist ein anderes Dateisystem oder ein anderer Ordner eingehängt; was dort zu sehen ist, liegt an anderer Stelle und wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>Der Inhalt wurde gelöscht; der Ordner %1 bleibt als Einhängepunkt dessen, was dort eingehängt ist.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 enthält keine eigenen Daten: Nur sein Name wurde entfernt.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Überschrieben, aber der Name konnte nicht entfernt werden: %1 lässt keine Änderungen zu.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>Das Programm wurde beendet, während es %1 löschte; es ist möglicherweise teilweise überschrieben.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Überschrieben, aber das Dateisystem von %1 hat den Inhalt dieser kleinen Datei in ihrem Inode abgelegt, und sein Journal bewahrt Kopien davon. Löschen Sie den freien Speicher dieses Volumes mit Administratorrechten, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%1 freie Inodes von %2, die noch kleine gelöschte Dateien und ihre Attribute enthalten können, konnten nicht überschrieben werden: Auf dem Volume war kein Platz mehr für die Dateien, die sie belegen.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>Das Dateisystem von %1 komprimiert, was geschrieben wird, daher würden die Durchgänge der gewählten Methode seinen freien Speicher nie füllen: Er wurde mit Zufallsdaten gefüllt, die sich nicht komprimieren lassen.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>Nicht gelöscht: Das Dateisystem von %1 komprimiert, was geschrieben wird, daher hat die gewählte Methode seinen freien Speicher nie gefüllt. Löschen Sie ihn erneut mit einer Methode, deren letzter Durchgang Zufallsdaten schreibt.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>Nicht gelöscht: %1 hat mehr Daten aufgenommen, als es fasst, ohne voll zu werden (sein Dateisystem komprimiert oder dedupliziert, was geschrieben wird), daher konnte sein freier Speicher nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Überschrieben, aber das Dateisystem von %1 kann die erweiterten Attribute der Datei (etwa die Adresse, von der sie heruntergeladen wurde) dort bewahren, wo sie lagen, jetzt freier Speicher. Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Überschrieben, aber diese erweiterten Attribute konnten nicht gelöscht werden und sind auf dem Volume womöglich noch lesbar: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Überschrieben, aber das Dateisystem von %1 kann die erweiterten Attribute der Datei (etwa die Adresse, von der sie heruntergeladen wurde) dort bewahren, wo sie lagen, im freigegebenen Inode oder in Blöcken, die es für sich behält; keine Löschung dieses Programms erreicht sie.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>Namen der auf %1 gelöschten Dateien und Ordner können noch lesbar sein: in seinem Journal, das eine Löschung seines freien Speichers leert, und in den Listen, die seine kleinen Ordner in ihren Inodes führen und die keine Löschung dieses Programms erreicht.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>es ist ein geschützter Ordner oder liegt in einem</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>es liegt in einem Ordner, den ein anderer Benutzer ändern darf</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>die Aufgabenliste gehört nicht dem Benutzer oder andere dürfen sie ändern</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>die Aufgabenliste fehlt: sie wurde entfernt oder verschoben, nachdem die Aufgabe geplant wurde. Planen Sie die Aufgabe erneut</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>die Aufgabenliste konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>die Aufgabenliste konnte nicht gelesen werden: sie ist beschädigt oder keine Aufgabenliste</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>die Aufgabenliste ist größer als %1 MB, mehr als eine Aufgabenliste aufnehmen kann. Planen Sie die Aufgabe erneut mit weniger Elementen</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>dieser Eintrag ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>in %1 ist kein Platz für die Protokolle dieser Löschung (%2 Byte werden benötigt: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>der Übergabeeintrag %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>der Übergabeeintrag %1 war nicht mehr vorhanden (ein anderer Start des Programms hat ihn übernommen oder entfernt)</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>das Programm konnte nicht aus %1 gestartet werden</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>Nicht gelöscht: Das Programm wurde beendet, bevor es dieses Element erreichte.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>Das Programm wurde beendet, während es dieses Element löschte, und beim nächsten Start war %1 nicht vorhanden, daher konnte es nicht geprüft werden: Es ist möglicherweise teilweise überschrieben.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>Nicht gelöscht: Es wurde während des Löschvorgangs gefunden, und im Datenordner war kein Platz, um es vor der Bearbeitung in die Protokolle aufzunehmen.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>Warten, bis %1 das Löschen auf den Datenträger geschrieben hat...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>Die freigegebenen Dateieinträge von %1 werden geleert...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Nicht gelöscht: An %1 ist eine andere Datei eingehängt; was dort zu sehen ist, liegt an anderer Stelle und wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>Nicht gelöscht: %1 gehört einem anderen Benutzer und wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>Nicht gelöscht: %1 gehört einem anderen Benutzer, und das Sticky-Bit seines Ordners erlaubt nur dem Eigentümer, es zu entfernen; es wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>%1 kann für diese Löschung nicht gesperrt werden</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>die Aufgabenliste ist leer: nichts, was sie nannte, ist noch zu löschen. Planen Sie die Aufgabe erneut</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>der Ordner %1 konnte nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">der Ordner %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>Nicht gelöscht: %1: %2. Es wurde teilweise überschrieben an seinem Ort belassen. Löschen Sie es erneut.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Überschrieben und entfernt, aber der Name von %1 konnte vorher nicht überschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>Nicht gelöscht: Es konnte weder entfernt werden noch seinen eigenen Namen zurückerhalten und bleibt unter %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>Nicht gelöscht: %1 Fülldateien konnten nicht aus %2 entfernt werden, und das Volume hat bis dahin nur %3 frei. Entfernen Sie diesen Ordner.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">Nicht gelöscht: Der Vorgang konnte %1 vor dem Löschen nicht in seinem Protokollordner vermerken (der Ordner ist vielleicht voll oder schreibgeschützt), daher wurde es unverändert gelassen.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>Der Platz, den das Dateisystem von %1 zurückhält, wurde für das Löschen verringert und konnte nicht wiederhergestellt werden. Das nächste Löschen seines freien Speichers stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>sein Volume ist voll (das Speicherkontingent dieses Benutzers ist aufgebraucht)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>die für dieses Programm festgelegte Dateigrößengrenze wurde erreicht</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>das System hat den Aufruf immer wieder unterbrochen</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>das System hat immer wieder gebeten, es später erneut zu versuchen</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>das System hat sich geweigert, den Namen zu verschieben</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>es sind zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Arbeitsspeicher vorhanden</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>beim Übertragen auf das Gerät</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>beim Zurücklesen</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>beim Öffnen</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>beim Prüfen seiner Größe</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>beim Umbenennen</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>beim Entfernen</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>beim Leeren</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>was zurückgelesen wurde, wich vom Geschriebenen ab (das Gerät hat es nicht behalten)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>Nicht gelöscht: %1 liegt zu tief für die Grenze geöffneter Dateien: Das Programm hatte %2 Dateien geöffnet und darf höchstens %3 gleichzeitig geöffnet haben. Erhöhen Sie diese Grenze und löschen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>Nicht gelöscht: Der Vorgang konnte %1 vor dem Löschen nicht in seinem Protokollordner vermerken: %2. Es wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>Nicht gelöscht: Das Programm wurde beim Löschen beendet, und %1 wurde danach von jemand anderem verschoben oder entfernt. Es kann teilweise überschrieben sein, und seine Daten können dort erhalten sein, wo es hingelangt ist. Löschen Sie es dort erneut.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>Nicht gelöscht: %1 wurde überschrieben und geleert, aber sein Name konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>Nicht gelöscht: Der Vorgang wurde angehalten, bevor er den Ordner %1 selbst erreichte; %2 der Elemente darin wurden gelöscht und %3 blieben erhalten.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Überschrieben, aber frühere Werte dieser erweiterten Attribute können noch dort gelesen werden, wo das Dateisystem seines Volumes Kopien seiner Änderungen aufbewahrt (sein Journal, der ungenutzte Teil des Inodes der Datei oder ein Datencluster): %1. Löschen Sie den freien Speicher dieses Volumes, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>der Name %1, an dem der eigene Ordner dieses Benutzers sein muss, ist vom Benutzer %2 belegt. Bitten Sie den Administrator, zu entfernen, was dort steht</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden (%2), daher ist der dort gewählte Löschalgorithmus nicht bekannt</translation>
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
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Löschprotokolle</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>Der Löschvorgang ist beendet, aber einige Elemente konnten nicht gelöscht werden. Die Zusammenfassung zeigt, welche.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>Das Löschen der ausgewählten Dateien und Ordner ist abgeschlossen, mit einem Hinweis:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Verbindung zu Vantor Cloud wird hergestellt...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>Die Protokolle dieser Löschung können nicht aufbewahrt werden: %1. Es wurde nichts gelöscht. Schaffen Sie Platz im Datenordner und starten Sie die Löschung erneut.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Vantor Cloud</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>Nicht alle Protokolle des Löschvorgangs %1 haben die Vantor Cloud erreicht. Laden Sie ihn auf der Berichtsseite hoch, um den Rest zu senden.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>Eine andere Löschung läuft (eine geplante Löschung oder das erneut gestartete Programm). Es wurde nichts gelöscht. Warten Sie, bis sie beendet ist, und löschen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Die Vantor Cloud hat dieser Löschung die Nummer %1 gegeben, die eine frühere Löschung auf diesem Computer bereits hat. Die Löschung ist als %2 gespeichert und wurde nicht gesendet; laden Sie sie auf der Berichtsseite hoch.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>Der Löschvorgang ist beendet, aber nicht alle seine Protokolle konnten gespeichert werden: Auf der Berichtsseite fehlen einige seiner Elemente.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Die Vantor Cloud hat diese Löschung angenommen, ihr aber keine Nummer gegeben, die dieses Programm verwenden kann. Ihre Antwort: %1. Die Löschung ist als %2 gespeichert und wurde nicht gesendet; laden Sie sie auf der Seite „Berichte“ hoch.</translation>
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
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Geben Sie Ihre Benutzer-ID und Ihr Passwort ein, um sich anzumelden.</translation>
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
    <message>
        <source>Disks</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Dokumentenbetrachter</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Geplante Löschung</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>Der Löschbericht konnte nicht synchronisiert werden. Verbinden Sie die App mit dem Vantor-Cloud-Konto und synchronisieren Sie erneut.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Dateien und Ordner löschen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Spuren löschen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Freien Speicher löschen</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>Berichts-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Dateien gesamt</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht gelöscht</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Prozessstatus</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fälschungssichere Löschberichte sind unten aufgeführt. Wählen Sie einen Zeitraum oder eine Löschart, um Berichte zu finden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Klicken Sie auf das Vorschausymbol &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bericht auswählen und im gewünschten Format speichern. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;, um den Bericht in einem neuen Fenster zu sehen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  Von</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  Bis</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Bericht suchen</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Berichtseinstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Bericht hochladen</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>Die Berichtsvorschau konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>Die Berichtsvorschau wurde als %1 gespeichert, aber kein Programm konnte sie öffnen.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>Bitte wählen Sie einen Bericht zum Speichern aus.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Vorschau</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Bericht hochladen</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>Der Löschbericht ist bereits mit der Vantor-Cloud synchronisiert.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>Der Löschbericht wurde mit der Vantor-Cloud synchronisiert.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Bericht suchen</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Mit der Vantor Cloud synchronisiert.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Nicht vollständig an die Vantor Cloud gesendet: zum Hochladen klicken.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>Die Protokolle dieser Löschung werden noch an die Vantor Cloud gesendet. Laden Sie sie hoch, sobald sie gesendet sind, falls die Liste es dann anbietet.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>Der Löschbericht konnte nicht synchronisiert werden: Die Vantor Cloud hat ihn nicht angenommen (HTTP-Status %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>Der Löschbericht konnte nicht synchronisiert werden: Die Vantor Cloud hat ihn nicht angenommen. Ihre Antwort: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>Der Löschbericht konnte nicht synchronisiert werden: Die Vantor Cloud hat nicht geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>Der Löschbericht konnte nicht synchronisiert werden: Die Vantor Cloud war nicht erreichbar. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>Bereits ohne Antwort gesendete Protokolle wurden nicht erneut gesendet, damit keines die Vantor Cloud zweimal erreicht: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>Synchronisierung des Löschberichts fehlgeschlagen: Die Vantor Cloud hat ihm die Nummer %1 gegeben, die bereits eine frühere Löschung auf diesem Computer hat. Die Löschung behält ihre eigene Nummer und wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>Synchronisierung des Löschberichts fehlgeschlagen: Die Vantor Cloud hat ihm keine Nummer gegeben, die dieses Programm verwenden kann. Ihre Antwort: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>Synchronisierung des Löschberichts fehlgeschlagen: Die Löschprotokolle auf diesem Computer konnten nicht geändert werden. Versuchen Sie es später erneut.</translation>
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
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>Mit den Cookies werden auch die Daten gelöscht, die die Webseiten daneben gespeichert haben (Local Storage, Service Worker, File System): Beides lässt sich nicht getrennt löschen.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Teilt eine Datei mit &quot;%1&quot;: Beide werden zusammen ausgewählt und gelöscht.</translation>
    </message>
</context>
</TS>
