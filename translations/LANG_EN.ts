<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. All rights reserved.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>O.S.:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contact Support</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>View  License</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>View License</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">The support page could not be opened: no web browser was found.
The address is:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Please Wait</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Checking for update...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>The update could not be prepared: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>The version information on the update server is not valid.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>it is not a database</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>it is damaged</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Select directory</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Update successfully installed</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>Update of Vantor File Eraser downloaded and installed successfully.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Downloading Files</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Downloading under progress...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Process Aborted</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Process Completed</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> erased</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Process Failed</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Total Size</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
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
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Application Traces     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Browsing Activity     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  System Traces     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Erase Free Space</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Select the volume and click &apos;Erase Now&apos; to proceed.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> Free of </translation>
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
        <translation>Confirm to Proceed</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Confirm Erasure</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>This action will erase selected data permanently.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Are you sure you want to proceed?</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>Selected volume:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Selected volumes:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Mount points left untouched: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Entries of other users left untouched: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Traces of the account: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Drag and Drop Files to Erase</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Cerca e cancella</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Search &amp;&amp; Erase</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Erase Files &amp; Folders</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Add Items</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>icon.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Add file &amp; folder</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Select to Erase</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Select files/ folders to erase.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>System files will not be add to erasure list. You can erase user data only.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Select File or Directory</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Select directory</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Search &amp; Erase</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>System files will not be added to erasure list. You can erase user data only.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>No records found.</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>These items were not added, because their names cannot be read exactly:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Total Space</translation>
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
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Assign Full Disk Access</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Open Privacy &amp; Security</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Open Full Disk Access</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>To securly erase your data, you need to assign full disk access.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Click the Lock icon and enter your administrator password.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Restart the app to let the changes take effect.</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enable the slider displayed against &apos;VantorFileEraser&apos; and enter administrator password when prompted.</source>
        <translation>Enable the slider displayed against &apos;VantorFileEraser&apos; and enter administrator password when prompted.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Mark &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>Restart App</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>No mail program could be opened.
Please write to:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>The page could not be opened here.
It is at:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>The document could not be opened: no program to show it was found.
The document is here:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab could not list the scheduled tasks: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab did not take the new task: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>The task file %1 could not be read.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>The task file %1 is not a complete task.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron is not installed on this system (the crontab program was not found).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>the home folder (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>the data folder&apos;s base (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>the display&apos;s authority file (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>the installation root (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>the setting %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>the program&apos;s path</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>the log file</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 characters)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>the task&apos;s command is %1 characters long, longer than cron takes.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</translation>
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
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>I Agree</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Disagree</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Bytes</translation>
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
        <translation>Please wait as this process will take several </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>seconds to few minutes </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Time Elapsed: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> sec </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB of  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copied) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Transfer Rate: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/sec </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>The update could not be downloaded. Vantor File Eraser was not changed.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Installing the update</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">The update could not be installed. Vantor File Eraser was not changed.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser was not changed.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>You may not change the folder of Vantor File Eraser (%1): %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 MB received so far)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>The downloaded update is damaged or not valid.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>There is not enough free disk space to install the update.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>You may not change the folder of Vantor File Eraser.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>The program in the downloaded update cannot run on this computer.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>The update could not be installed.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>The downloaded update is larger than an update of Vantor File Eraser can be.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>No page of the new version is set up for this installation.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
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
        <translation>Application Traces</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Mac Application</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Chat Application</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Other Application</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Browsing Activity</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>System Traces</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>Desktop Application</translation>
    </message>
</context>
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Customize Report</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Report Settings</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Erasure Person</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Validator Person</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Header Settings</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Header Text</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Signature Settings</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Select Technician</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Select Validator</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Image Settings</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Select Top Logo</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Select Watermark</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Image (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Image (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Image (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Select directory</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Image Files (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>The report settings could not be saved. Check that the settings file can be written.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Report Information:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Erasure Summary:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Hardware/Software Information:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Process Summary:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Erasure &amp; Validation Details:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>I hearby state that the data erasure process has been carried out in accordance with given specification.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Data Erasure Technician</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validator</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor is an innovation from Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Detailed Erasure Report</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Select the file type to save report</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Please select a folder from the tree below:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Invalid Location</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Select a valid location path to save the report.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>These reports could not be saved in the chosen folder: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Save Complete</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>Selected report saved successfully.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Erase File Folder:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Erase Volume:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*To view complete report with Annexure, you need to save it to your local computer.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser is an innovation from Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>Process Status:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Process Mode:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>Report ID:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Digital Identifier:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Report Date:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Erase File &amp; Folders:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Erase Free Space:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Erase Traces:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Erased by Scheduler:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Successful:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Failed:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computer Name:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>OS Version:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Mac Address:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>End Time:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verification:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Erased By:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Validated By:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Erase File &amp; Folders ( Total: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Erase Free Space (Total: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Erase Traces (Total: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Erased by Scheduler (Total: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Successful: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Failed: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Select location:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Saved:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Process Mode :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Saving report %1 of %2: %3 of %4 rows</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... and %1 more in the same folder.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Restart Later</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Erasing</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Erasing....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Stop Process</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Do you want to stop the current process?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Select Files/Folders</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Schedule Erasure</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Run :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Click here to change traces Schedule Erasure settings</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Erase Traces</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Erase Files &amp;&amp; Folders</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>File item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Last accessed</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Automate recurring data erasure task. Erasure is done as per the settings.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Search Files</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>You have selected an operating system folder.
Selected folder can&apos;t be erased.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>The task will run on day %1 of every month. Months with fewer days are skipped.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>The erasure task could not be scheduled. The task files could not be written or loaded.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Select files/ folders for scheduling erasure.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">Save password</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Select traces to schedule erasure.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>The erasure task could not be scheduled: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">To let the scheduler run automatically, it is advisable to save your account&apos;s password.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">it is a protected folder or lies in one</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">it belongs to another user</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">it lies in a folder another user may change</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">the task list is not the user&apos;s own or others may change it</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 could not be written (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>no frequency or time is chosen</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">the task list could not be read (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">the task list could not be read: it is damaged or is not a task list</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">this entry is not a full path</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">the task list is empty: nothing it named is left to erase. Schedule the task again</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>the user %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>every user</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>the group %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>%1 could not be looked at (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>the program %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>the folder %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>files and folders</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>traces</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>other users can change the folder %1</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>the file %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Search &amp; Erase</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Search Files</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>File name can&apos;t be more than 64
characters.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Select File or Directory</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Select directory</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>You have selected an operating system folder.
Selected folder can&apos;t be erased.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Enter file name to search.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Select the location path to perform search.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Invalid search criteria.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Erase Traces</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Application Traces      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Browsing Activity    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   System Traces     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Erasure Options</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Erasure Algorithm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>No Verification</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Random Verification</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Total Verification</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>A new version of Vantor File Eraser is available. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>Installing new version of Vantor File Eraser will remove all old version files.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Click on Install to download the new version of Vantor File Eraser.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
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
        <translation>Initializing Vantor File Eraser...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Data Folder</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">the hand-off record %1 could not be written (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Scheduled erasure not run: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">the program could not be started from %1</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">the hand-off record %1 was not there to be taken (another start of the program took or removed it)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Schedule Erasure</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>This program does not exist for this computer.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>This computer does not keep these traces.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Only an administrator may remove these files.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>This program is not installed on this computer.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">MainWindow</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>ABout</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Erase Files &amp;&amp; Folders</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Erase Free Space</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Erase Traces</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Schedule Erasure</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Reports</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Settings</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">Not Connected</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Connected</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Connect to Vantor Cloud</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connected to Vantor Cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Update Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>About Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Open Help Manual</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>Email to Kestrel Support</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>View Support Section</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Submit Enquiry</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>View Knowledgebase Articles</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Update</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">Application has all latest updates.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>Are you sure you want to exit app? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Select to Erase</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Select traces you want to erase.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Select a volume to erase free space.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>The selected volume is no longer mounted.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>The selection holds nothing that can be erased.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Erasure Running</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">No mail program could be opened.
Please write to:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Schedule Erasure</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Task scheduled successfully.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Select files/ folders for scheduling erasure.</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Send Later</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Total Size</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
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
        <translation>Vantor File Eraser ended before an erasure was finished.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>The records database cannot take the rows of these items now. They are written at a later start.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>The update address does not use a secure connection (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>The update server redirected to an address without a secure connection (https).</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>The certificate of the update server could not be verified.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>The update server sent more than expected.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>The download could not be saved on this computer.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Please check your internet connection and try again later.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>There is not enough free disk space on this computer for the update.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>The update server does not have the update files at the update address (not found).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>The update server answered with an error.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>The update part of the program could not be loaded.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>The update server redirected the request in a loop.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>The update server redirected the request more than %1 times.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>No update address is set.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>The update address %1 is not a valid web address.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>The update address %1 must end with &quot;/&quot;.</translation>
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
        <translation>Application has all latest updates.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">Could not check for updates. Please check your internet connection and try again later.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>Updates cannot be checked: no update address is set up for this installation.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Could not check for updates.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>New version details: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Update: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>New version details:&lt;br&gt;</translation>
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
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Update </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Check for Updates </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Click on &apos;Check for Updates&apos; below to check for new updates for </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser. An active internet connection is required.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Check for update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Your Application has all latest updates</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">the folder %1 could not be used (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">the folder %1 belongs to another user</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</translation>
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
        <translation>Files &amp; Folders</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Erase files and folders that are sensitive but no more needed.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Free Space</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Erase free space of selected volume.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Erase traces to remove footprints.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>View and download data erasure reports.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Schedule erasure tasks.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Connected to Vantor Cloud</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Connect to Vantor Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Update Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>About Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Open Help Manual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Are you sure you want to exit app?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Update</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">Application has all latest updates.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>it is not the kind of file whose part was chosen (%1); it was left as it was</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>the link %1 on the way belongs to another user: it was not followed</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Stopped: %1 was left in place, partly overwritten. Erase it again.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>Not erased: %1 kept growing while it was erased and was left in place.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>Not erased: the folder %1 still holds entries.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>%1 of free space that the file system keeps back could not be overwritten.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Left in place, partly overwritten; erase again:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>Not erased: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>the system does not allow changing it (it may be marked immutable or append-only)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>no permission to change it (it or its folder is read-only)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>its volume is read-only</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>it no longer exists</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>its volume is full</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>the device reported an input/output error</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>Not erased: %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>Not erased: %1 could not be erased completely.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>Not erased: the process was stopped before it reached %1, which was left as it was.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>Not erased: the process was stopped before it reached %1 items, which were left as they were.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 holds no data of its own: only its name was removed.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Overwritten, but its name could not be removed: %1 does not allow changes.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>The program ended while erasing %1; it may be partly overwritten.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>it is a protected folder or lies in one</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>it lies in a folder another user may change</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>the task list is not the user&apos;s own or others may change it</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>the task list could not be read (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>the task list could not be read: it is damaged or is not a task list</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>this entry is not a full path</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 cannot be made: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>the hand-off record %1 could not be written (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>Not erased: the program ended before it reached this item.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>Waiting for %1 to write the erasure to disk...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>Clearing the freed file entries of %1...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>Not erased: %1 belongs to another user and was left as it was.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>%1 cannot be locked for this erasure</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>the program could not be started from %1</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>the task list is empty: nothing it named is left to erase. Schedule the task again</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>the folder %1 could not be used (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">the folder %1 belongs to another user</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>its volume is full (this user&apos;s disk quota is used up)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>the file size limit set for this program was reached</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>the system kept interrupting the call</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>the system kept asking to try again later</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>the system refused to move the name</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>while writing</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>while flushing it to the device</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>while reading it back</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>while opening it</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>while checking its size</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>while renaming it</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>while removing it</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>while emptying it</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>what was read back differed from what was written (the device did not keep it)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Restart</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Erasing In Progress </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Data Erasure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Erasing In Progress</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Erasing Traces</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Erasing Free space</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Erasing File &amp; Folder</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Schedule Erasure</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Stop Process</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Do you want to stop the current process?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>The selected volume is no longer available. Nothing was erased.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>The erasure could not be started. Nothing was erased.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Erasure Failed</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Process Aborted</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>The erasure process was stopped. Items not erased yet were left as they were.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>Process to erase traces completed.
Restart system to allow changes to take effect.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>Erasure process for free space of selected volume completed.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>Erasure process for selected files &amp; folders completed.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Erasure Complete</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Path: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Erasure Records</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>The erasure process ended, but some items could not be erased. The summary shows which.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>Erasure process for selected files &amp; folders completed, with a note:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Contacting Vantor Cloud...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Vantor Cloud</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Form</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Connect to Cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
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
        <translation>password</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>You have entered an invalid web URL. Failed to connect to Cloud.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Connect to cloud</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>You have successfully logged in to your cloud account</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Unable to connect.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Are you sure you want to logout of your cloud account?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Enter your user ID and password to log in.</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>Apple Menu</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>Disk Utility</translation>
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
        <translation>Quick Time Player</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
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
        <translation>Recent Items</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Recent Disk Image</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Recent Folder/Server</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Recent Database</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Recent Item</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Recent Conversions</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Caches Files</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Recent Used Folder</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Caches Files</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Cached Thumbnail</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Document Viewer</translation>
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
        <translation>Free Space</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>File &amp; Folders</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Schedule Erasure</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Erase File Folders</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Erase Traces</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Erase Free Space</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>Report ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Total Files</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Process Status</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  From</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  To</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Search report</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Report Settings</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Preview Report</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Upload report</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>The report preview could not be created.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>The report preview was saved as %1, but no program could open it.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>You need to select report to save.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Preview</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Upload Report</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>Erasure report already synced with Vantor cloud.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>Erasure report successfully synced with Vantor cloud.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Search Report</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Synced with Vantor cloud.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Not fully sent to Vantor cloud: click to upload it.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Trash</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>Cups Logs</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Install Logs</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>Mail Logs</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>PPP Logs</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>All System Caches</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Web Sharing Logs</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Diagnostic Messages (Syslogs)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>FSCK Logs</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Bash History</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Disk Utility Logs</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>Saved Application State</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Diagnostic Reports</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Apple System Logs</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Google Drive Logs</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Flash Player Install Manager Logs</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Sync Service Logs</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>LKDC Setup Logs</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>iOS Simulator Logs</translation>
    </message>
</context>
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</translation>
    </message>
</context>
</TS>
