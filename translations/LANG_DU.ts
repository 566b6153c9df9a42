<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     Over&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Productinformatie&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Systeeminformatie&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>BS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contact opnemen met support</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Licentie bekijken</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">De licentie kon niet worden geopend: er is geen programma gevonden om PDF-documenten te tonen.
Het document staat hier:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contact opnemen met support</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">De supportpagina kon niet worden geopend: er is geen webbrowser gevonden.
Het adres is:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Even geduld</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Controleren op updates...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>De update kon niet worden voorbereid: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>De versie-informatie op de updateserver is ongeldig.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>het is geen database</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ze is beschadigd</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>De registratiedatabase %1 kon niet worden gelezen: %2. Ze is ongewijzigd bewaard als %3 en er is een nieuwe registratiedatabase gemaakt. De registraties van wissingen die intussen apart waren bewaard, zijn in de nieuwe geschreven. Registraties die alleen in het oude bestand staan, worden niet getoond; ze kunnen er nog met de hulpmiddelen van SQLite uit worden gelezen.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Map kiezen</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Update is geïnstalleerd</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>De update van Vantor File Eraser is gedownload en geïnstalleerd.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Klik op OK en start Vantor File Eraser opnieuw om de bijgewerkte versie te gebruiken.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Bestanden downloaden</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proces afgebroken</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proces voltooid</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> gewist</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Proces mislukt</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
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
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoekt naar gebruikssporen zoals internetsporen van webbrowsers, systeemsporen van macOS en sporen van apps die ontstaan terwijl de Mac wordt gebruikt. Deze optie zoekt en wist alle sporen om uw privacy te beschermen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sporen wissen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Toepassingssporen     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Browseractiviteit     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Systeemsporen     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer items en klik op &apos;Nu wissen&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Zoekt naar gebruikssporen zoals internetsporen van webbrowsers, systeemsporen van deze computer en sporen van apps die ontstaan terwijl deze computer wordt gebruikt. Deze optie zoekt en wist alle sporen om uw privacy te beschermen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wis de vrije ruimte van uw volumes om verwijderde gegevens definitief te verwijderen. Bestaande gegevens op het volume blijven ongewijzigd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Selecteer het volume en klik op &apos;Nu wissen&apos; om door te gaan.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> vrij van </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Bevestigen om door te gaan</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Wissen bevestigen</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Deze actie wist de geselecteerde gegevens definitief.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>Geselecteerd volume:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Geselecteerde volumes:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Ongemoeid gelaten koppelpunten: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Onaangeroerde items van andere gebruikers: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Sporen van gebruikersaccount: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Sleep bestanden hierheen om ze te wissen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Zoeken &amp;&amp; wissen</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Zoeken &amp;&amp; wissen</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sleep bestanden/mappen naar het vak hieronder of klik op &apos;Bestand kiezen&apos; om ze toe te voegen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gebruik &apos;Zoeken &amp;amp; wissen&apos; om bepaalde bestanden te vinden en te wissen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>pictogram.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Bestand en map toevoegen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Selecteren om te wissen</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Selecteer de bestanden/mappen die u wilt wissen.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>Systeembestanden worden niet aan de wislijst toegevoegd. U kunt alleen gebruikersgegevens wissen.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Bestand of map kiezen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Map kiezen</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Zoeken &amp; wissen</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>Systeembestanden worden niet aan de wislijst toegevoegd. U kunt alleen gebruikersgegevens wissen.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Geen resultaten gevonden.</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>Deze items zijn niet toegevoegd, omdat hun namen niet exact gelezen kunnen worden:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>Deze items zijn niet toegevoegd: een als tekst neergezette naam kan geen regeleinde bevatten. Zet de bestanden zelf neer of voeg ze toe met Toevoegen:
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
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Totale ruimte</translation>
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
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Volledige schijftoegang toekennen</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Privacy en beveiliging openen</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Volledige schijftoegang openen</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>Om uw gegevens veilig te wissen, moet u volledige schijftoegang toekennen.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Ga naar het tabblad &apos;Privacy&apos; in het venster &apos;Beveiliging en privacy&apos;.</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Klik op het slotje en voer uw beheerderswachtwoord in.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Ga naar &apos;Volledige schijftoegang&apos; en vink &apos;VantorFileEraser&apos; aan.</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Start de app opnieuw zodat de wijzigingen van kracht worden.</translation>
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
        <translation>Zet de schakelaar naast &apos;VantorFileEraser&apos; aan en voer het beheerderswachtwoord in wanneer daarom wordt gevraagd.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Vink &apos;VantorFileEraser&apos; aan.</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>App opnieuw starten</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Start &apos;Vantor File Eraser&apos; opnieuw na het
toekennen van volledige schijftoegang</translation>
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
        <translation>Er kon geen e-mailprogramma worden geopend.
Schrijf naar:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>De pagina kon hier niet worden geopend.
U vindt deze op:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>Het document kon niet worden geopend: er is geen programma gevonden om het weer te geven.
Het document staat hier:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab kon de geplande taken niet weergeven: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab heeft de nieuwe taak niet aanvaard: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>Het taakbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>Het taakbestand %1 beschrijft geen volledige taak.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron is niet geïnstalleerd op dit systeem (het programma crontab is niet gevonden).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>de naam van de map &quot;%1&quot; bevat een regeleinde of een ander stuurteken, dat een crontab-regel niet kan bevatten. Wijzig de naam van de map (of gebruik het programma vanuit een andere map) en plan de taak opnieuw.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>de instelling %1 (&quot;%2&quot;) bevat een regeleinde of een ander stuurteken, dat een crontab-regel niet kan bevatten.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>de thuismap (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>de basismap van de gegevens (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>het machtigingsbestand van het beeldscherm (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>de hoofdmap van de installatie (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>de instelling %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>het pad van het programma</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>het logbestand</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 tekens)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>de opdracht van de taak is %1 tekens lang, langer dan cron aanneemt.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>de opdracht van de taak is %1 tekens lang, langer dan cron aanneemt. De langste delen: %2. Gebruik daar kortere mapnamen (of verplaats het programma of de gegevensmap naar een korter pad) en plan de taak opnieuw.</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ik ga akkoord</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Niet akkoord</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>PageFormat</name>
    <message>
        <source>Bytes</source>
        <translation>bytes</translation>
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
        <translation>Berichten</translation>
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
        <translation>Even geduld, dit proces duurt enkele </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>seconden tot enkele minuten. </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Verstreken tijd: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB van  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB gekopieerd) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Overdrachtssnelheid: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>De update kon niet worden gedownload. Vantor File Eraser is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Update wordt geïnstalleerd</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">De gedownloade update is beschadigd of ongeldig. Vantor File Eraser is niet gewijzigd.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">De update kon niet worden geïnstalleerd. Vantor File Eraser is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser is niet gewijzigd.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>U mag de map van Vantor File Eraser niet wijzigen (%1): %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 MB tot nu toe ontvangen)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>De gedownloade update is beschadigd of ongeldig.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>Er is niet genoeg vrije schijfruimte om de update te installeren.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>U mag de map van Vantor File Eraser niet wijzigen.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>Het programma in de gedownloade update kan niet op deze computer worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>De update kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>De gedownloade update is groter dan een update van Vantor File Eraser kan zijn.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>Voor deze installatie is geen pagina van de nieuwe versie ingesteld.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>De pagina van de nieuwe versie kon op deze computer niet worden geopend. Open dit adres in een webbrowser om hem te krijgen:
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
        <translation>Toepassingssporen</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Mac-applicatie</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Chatapplicatie</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Andere applicatie</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Browseractiviteit</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Systeemsporen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>Desktop-applicatie</translation>
    </message>
</context>
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>De registratiedatabase kon niet worden beschreven, en de registraties van deze wissing konden ook nergens anders worden bewaard. Er is geen volledige registratie van deze wissing opgeslagen.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>De registratiedatabase kon niet worden beschreven. De registraties van deze wissing zijn bewaard in &quot;%1&quot; en worden bij de volgende start naar de database geschreven.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Rapport aanpassen</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Vul de gegevens in de onderstaande velden in. Deze waarden worden getoond in de rapporten die vanaf nu worden gemaakt. Namen en afdelingen blijven zoals ze bij elke wissing zijn vastgelegd; koptekst en afbeeldingen gelden voor elk rapport dat vanaf nu wordt opgeslagen.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Wisser</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Validator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Koptekstinstellingen</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Koptekst</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Handtekeninginstellingen</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Technicus kiezen</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Validator kiezen</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Logo kiezen</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Watermerk kiezen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Afbeelding (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Afbeelding (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Afbeelding (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Opnieuw instellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Map kiezen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Afbeelding openen</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Afbeeldingsbestanden (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>De rapportinstellingen konden niet worden opgeslagen. Controleer of het instellingenbestand beschrijfbaar is.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Rapportgegevens:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Overzicht van het wissen:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Hardware-/software-informatie:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Procesoverzicht:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Details van wissen en validatie:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>Hierbij verklaar ik dat het wissen van de gegevens is uitgevoerd volgens de opgegeven specificatie.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Wistechnicus</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Controleur</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>De informatie in dit rapport is digitaal beveiligd en gemaakt door het Vantor-profileringsproces.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor is een innovatie van Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Gedetailleerd wisrapport</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Kies het bestandstype van het rapport</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Bestandstype:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Kies hieronder een map:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ongeldige locatie</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Kies een geldige locatie om het rapport op te slaan.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>Deze rapporten konden niet in de gekozen map worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Opslaan voltooid</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>Het gekozen rapport is opgeslagen.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklik</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Bestanden en mappen wissen:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Volume wissen:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*Sla het rapport op uw computer op om het volledige rapport met bijlagen te bekijken.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser is een innovatie van Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>Processtatus:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Procesmodus:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>Rapport-ID:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Digitale identificatie:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Rapportdatum:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Bestanden en mappen wissen:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Vrije ruimte wissen:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Sporen wissen:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Gewist door planner:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Geslaagd:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Mislukt:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Besturingssysteem:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Computernaam:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>Systeemversie:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC-adres:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabrikant:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verificatie:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Gewist door:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Afdeling:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Gecontroleerd door:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Bestanden en mappen wissen (Totaal: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Vrije ruimte wissen (Totaal: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Sporen wissen (Totaal: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Gewist door planner (Totaal: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Geslaagd: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Mislukt: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, totale vrije ruimte: %2 bytes, gewiste vrije ruimte: %3 bytes,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Locatie kiezen:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> dd MMMM yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Procesmodus :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Rapport %1 van %2 wordt opgeslagen: %3 van %4 regels</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>De afbeelding %1 is niet gebruikt: ze is %2 x %3 pixels, en een rapport neemt afbeeldingen tot %4 x %4 pixels.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... en nog %1 in dezelfde map.</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wissen voltooid&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Later opnieuw starten</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Bezig met wissen....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Proces stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Stel een wistaak in die regelmatig systeem-, browser- en toepassingssporen zoekt en wist die tijdens het gebruik ontstaan.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Bestanden/mappen selecteren</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequentie:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Uitvoeren:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord opslaan voor de geplande wistaak:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sla hier het wachtwoord van uw computer op, zodat de geplande wistaak automatisch wordt uitgevoerd zonder te wachten tot u het wachtwoord invoert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De taak start automatisch op het geplande tijdstip. De opschoning volgt de ingestelde instellingen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Items kiezen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Klik hier om de instellingen voor gepland wissen van sporen te wijzigen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Laatst gewijzigd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Automatiseer een terugkerende wistaak. Er wordt gewist volgens de instellingen.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>U hebt een map van het besturingssysteem gekozen.
Deze map kan niet worden gewist.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>De taak wordt op dag %1 van elke maand uitgevoerd. Maanden met minder dagen worden overgeslagen.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>De wistaak kon niet worden gepland. De taakbestanden konden niet worden geschreven of geladen.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Selecteer bestanden/mappen om het wissen te plannen.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">Wachtwoord opslaan</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">Om de planner automatisch te laten werken, is het raadzaam het wachtwoord van uw computer op te slaan.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Selecteer sporen om het wissen te plannen.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>De wistaak kon niet worden gepland: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Stel een wistaak in die regelmatig systeem-, browser- en toepassingssporen die tijdens het gebruik ontstaan zoekt en wist.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sla hier het wachtwoord van uw account op, zodat de geplande wistaak automatisch wordt uitgevoerd zonder te wachten tot u het wachtwoord invoert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De taak start automatisch op het geplande tijdstip. Het systeem wordt geoptimaliseerd volgens de opgegeven instellingen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">Om de planner automatisch te laten werken, is het raadzaam het wachtwoord van uw account op te slaan.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account van de geplande wistaak:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De taak wordt op het gekozen tijdstip uitgevoerd vanuit de eigen planning van uw account, onder uw account. Er is geen wachtwoord nodig: er wordt er geen gevraagd of opgeslagen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">het is een beschermde map of ligt in een beschermde map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">het behoort toe aan een andere gebruiker</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">het ligt in een map die een andere gebruiker mag wijzigen</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">de takenlijst is niet van de gebruiker zelf of anderen mogen haar wijzigen</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 kon niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>er is geen frequentie of tijd gekozen</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">de takenlijst kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">de takenlijst kon niet worden gelezen: ze is beschadigd of is geen takenlijst</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>de takenlijst zou groter worden dan %1 MB, het maximum dat een takenlijst kan bevatten. Kies minder items, of de mappen waarin ze staan</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>de naam van %1 bevat een stuurteken, dat een takenlijst niet kan bewaren. Geef het een andere naam, of kies de map waarin het staat</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">de takenlijst ontbreekt: deze is verwijderd of verplaatst nadat de taak werd gepland. Plan de taak opnieuw</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">de takenlijst is groter dan %1 MB, het maximum dat een takenlijst kan bevatten. Plan de taak opnieuw met minder items</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">dit item is geen volledig pad</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">de takenlijst is leeg: er is niets meer te wissen van wat erin stond. Plan de taak opnieuw</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>de gebruiker %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>elke gebruiker</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>de groep %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>%1 kon niet worden bekeken (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>het programma %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>de map %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>de taken van de beheerder draaien als root, en %1 kan %2 wijzigen: de taak zou alles wat daar wordt neergezet als root uitvoeren. Installeer Vantor File Eraser in een map die alleen de beheerder kan wijzigen (zoals /opt) en plan de taak van daaruit</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>bestanden en mappen</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>sporen</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>Het geplande wissen van %1 startte Vantor File Eraser vanuit %2, waar het niet meer staat. Het start het nu vanuit %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>Het geplande wissen van %1 start Vantor File Eraser vanuit %2, waar het niet meer staat, en kon niet worden verplaatst naar %3: %4. Plan de taak opnieuw.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>de map %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>andere gebruikers kunnen de map %1 wijzigen</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>de geplande taken staan in %1, en %2: wat daar staat, zou in de crontab van deze gebruiker komen. Plan de taak vanuit een sessie waarvan de configuratiemap (XDG_CONFIG_HOME) van deze gebruiker zelf is</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>het bestand %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser start niet als root: wat het uitvoert en laadt, kon niet worden gecontroleerd, omdat %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser start niet als root: %1 kan %2 wijzigen, en wat daar wordt neergezet, zou als root worden uitgevoerd. Installeer Vantor File Eraser in een map die alleen de beheerder kan wijzigen (zoals /opt) en start het van daaruit.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>De geplande taken in %1 zijn gelaten zoals ze zijn: %2, en wat daar staat, komt niet in de crontab van deze gebruiker.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>De geplande verwijdering van %1 in %2 is gelaten zoals ze is: het bestand is niet van deze gebruiker, of anderen kunnen het wijzigen.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>De geplande verwijdering van %1 is gelaten zoals ze is: de gegevensmap die de taak noemt, kan niet worden gebruikt, omdat %2. Plan de taak opnieuw.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>de sporen die voor gepland wissen zijn gekozen hebben op deze computer geen items, dus de taak zou niets wissen. Kies andere sporen in de instellingen (Klik hier om de instellingen voor gepland wissen van sporen te wijzigen) en plan de taak opnieuw</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>Het geplande wissen van %1 stond gepland voor %2 en is niet uitgevoerd: de computer stond uit of sliep, of cron draaide toen niet. Er is niets gewist; de taak wordt op het volgende tijdstip weer uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Zoeken &amp; wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bestandsnaam:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Scheid meerdere bestandsnamen met &apos; ; &apos; (puntkomma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Locatie:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Bestanden zoeken</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>De bestandsnaam mag niet langer zijn dan 64
tekens.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Bestand of map kiezen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Map kiezen</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>U hebt een map van het besturingssysteem gekozen.
Deze map kan niet worden gewist.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Voer de bestandsnaam in die u zoekt.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Kies de locatie waarin gezocht moet worden.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Ongeldige zoekcriteria.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Toepassingssporen      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Browseractiviteit    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   Systeemsporen     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Wisopties</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Wisalgoritme</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Geen verificatie</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Willekeurige verificatie</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Volledige verificatie</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>Uw instellingen konden niet worden opgeslagen in %1: de schijf is mogelijk vol of alleen-lezen. De opgeslagen instellingen blijven zoals ze waren en geplande wistaken blijven ze gebruiken; de nieuwe gelden tot het programma wordt gesloten.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>Er is een nieuwe versie van Vantor File Eraser beschikbaar. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Er is nu een nieuwe hoofdversie van Vantor File Eraser beschikbaar. Wilt u upgraden naar de nieuwe versie?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>Bij het installeren van de nieuwe versie van Vantor File Eraser worden alle bestanden van de oude versie verwijderd.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Klik op Installeren om de nieuwe versie van Vantor File Eraser te downloaden.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialoogvenster</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Vantor File Eraser wordt gestart...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser wordt gestart...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Gegevensmap</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>De gegevensmap %1 kon niet worden aangemaakt (%2). Vantor File Eraser bewaart daar zijn instellingen en de registraties van elke wissing en kan niet starten zonder deze map.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">het overdrachtsrecord %1 kon niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Geplande wissing niet uitgevoerd: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">het programma kon niet worden gestart vanuit %1</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">het overdrachtsrecord %1 was er niet meer (een andere start van het programma heeft het genomen of verwijderd)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>De gegevensmap %1 kan niet worden gebruikt: de map %2 is van een andere gebruiker. Vantor File Eraser bewaart daar zijn instellingen en de registraties van elke wissing en start niet zolang een andere gebruiker ze kan wijzigen.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>De gegevensmap %1 kan niet worden gebruikt: andere gebruikers kunnen wijzigen wat de map %2 bevat. Vantor File Eraser bewaart daar zijn instellingen en de registraties van elke wissing en start niet zolang een andere gebruiker ze kan wijzigen.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>De gegevensmap %1 is van een andere gebruiker. Vantor File Eraser bewaart daar zijn instellingen en de registraties van elke wissing en start niet zolang een andere gebruiker ze kan wijzigen.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Andere gebruikers kunnen wijzigen wat de gegevensmap %1 bevat. Vantor File Eraser bewaart daar zijn instellingen en de registraties van elke wissing en start niet zolang een andere gebruiker ze kan wijzigen.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registraties</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Geplande verwijderingen kunnen niet worden uitgevoerd en het antwoord op de overeenkomst kan niet worden bewaard: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>Dit programma bestaat niet voor deze computer.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>Deze computer bewaart deze sporen niet.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Alleen een beheerder mag deze bestanden verwijderen.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>Dit programma is niet op deze computer geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">Hoofdvenster</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Sporen wissen</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Wissen plannen</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Rapporten</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Instellingen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">Niet verbonden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Verbonden</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Verbinden met Vantor Cloud</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Verbonden met Vantor Cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser bijwerken</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Over Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Helponderwerpen</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>E-mail naar Kestrel Support</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>Supportpagina bekijken</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Vraag indienen</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>Kennisbankartikelen bekijken</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Update</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">De applicatie is volledig bijgewerkt.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>Weet u zeker dat u de app wilt afsluiten? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Selecteren om te wissen</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Selecteer de sporen die u wilt wissen.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Selecteer een volume om de vrije ruimte te wissen.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>Het geselecteerde volume is niet meer gekoppeld.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>De selectie bevat niets dat gewist kan worden.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Wissen bezig</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>Er wordt gewist.
Wacht tot het klaar is, of stop het, voordat u van pagina wisselt.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>Er wordt gewist.
Wacht tot het klaar is, of stop het, voordat u teruggaat naar het startscherm.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>Er wordt gewist.
Wacht tot het klaar is, of stop het, voordat u een nieuwe wissing start.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">Er kon geen e-mailprogramma worden geopend.
Schrijf naar:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Wissen plannen</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Taak met succes gepland.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Selecteer bestanden/mappen om het wissen te plannen.</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>Registraties van een wissing worden nog naar de Vantor-cloud verzonden. Wachten tot ze verzonden zijn, of nu afsluiten en ze later verzenden met Uploaden op de pagina Rapporten?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Later verzenden</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Totale grootte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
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
        <translation>Vantor File Eraser stopte voordat een wissing klaar was.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Wissing %1, gestart %2: %3 items gewist, %4 gedeeltelijk overschreven achtergelaten (wis ze opnieuw), %5 niet bereikt.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>Op de pagina Rapporten heeft elke wissing een rij voor elk item dat ze heeft gewist of gedeeltelijk overschreven heeft achtergelaten.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>Wissing %1, gestart %2, liep tot het einde, maar de registraties ervan konden toen niet alle worden opgeslagen: %3 items gewist, %4 niet gewist.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>De achtergelaten vulbestanden konden niet worden verwijderd: %1. Het volume blijft vol tot die map is verwijderd.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>De registratiedatabase kan de rijen van deze items nu niet opnemen. Ze worden bij een latere start geschreven.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>Het updateadres gebruikt geen beveiligde verbinding (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>De updateserver verwees door naar een adres zonder beveiligde verbinding (https).</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>Het certificaat van de updateserver kon niet worden geverifieerd.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>De updateserver stuurde meer gegevens dan verwacht.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>De download kon niet op deze computer worden opgeslagen.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Controleer uw internetverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>Er is op deze computer niet genoeg vrije schijfruimte voor de update.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>De updateserver heeft op het updateadres geen updatebestanden (niet gevonden).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>De updateserver antwoordde met een fout.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>Het updategedeelte van het programma kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>De updateserver heeft het verzoek in een kringloop omgeleid.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>De updateserver heeft het verzoek meer dan %1 keer omgeleid.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>Er is geen updateadres ingesteld.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>Het updateadres %1 is geen geldig webadres.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>Het updateadres %1 moet eindigen op &quot;/&quot;.</translation>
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
        <translation>De applicatie is volledig bijgewerkt.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">Kan niet controleren op updates. Controleer uw internetverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>Kan niet naar updates zoeken: voor deze installatie is geen updateadres ingesteld.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Kan niet controleren op updates.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>Details van de nieuwe versie: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Bijwerken: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Details van de nieuwe versie:&lt;br&gt;</translation>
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
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Update </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Controleren op updates </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Klik hieronder op &apos;Controleren op updates&apos; om te zoeken naar nieuwe updates voor </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser. Een actieve internetverbinding is vereist.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Uw applicatie is volledig bijgewerkt</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">de map %1 kon niet worden gebruikt (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">de map %1 is van een andere gebruiker</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>Het instellingenbestand is beschadigd en kon niet worden gelezen. Het is bewaard als &quot;%1&quot;; het programma start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>Het instellingenbestand &quot;%1&quot; is geen gewoon bestand. Het is verplaatst naar &quot;%2&quot;; het programma start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>Het instellingenbestand &quot;%1&quot; kan niet worden gelezen en niet opzij worden gezet. Het programma werkt met de standaardinstellingen en slaat ze niet op.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>Het instellingenbestand bevatte een waarde buiten het bereik voor &quot;%1&quot;. De standaardwaarde wordt gebruikt.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>Het instellingenbestand &quot;%1&quot; kon niet worden gelezen (%2). Het is gelaten zoals het is, en er worden geen instellingen over opgeslagen. Tot het kan worden gelezen, of tot u in Instellingen een wisalgoritme kiest, wordt niets gewist.</translation>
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
        <translation>Bestanden en mappen</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Wis gevoelige bestanden en mappen die u niet meer nodig hebt.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Wis de vrije ruimte van het gekozen volume.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Wis sporen en laat geen voetafdrukken achter.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Bekijk en download rapporten van gewiste gegevens.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Plan wistaken in.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Verbonden met Vantor Cloud</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Verbinden met Vantor Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser bijwerken</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Over Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Handleiding openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>Weet u zeker dat u de app wilt afsluiten?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Update</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">De applicatie heeft alle nieuwste updates.</translation>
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
        <translation>Alleen wat bij &quot;%1&quot; hoort, is in dit bestand gewist; de rest is bewaard.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>het wordt gebruikt door een ander programma dat geopend is (het houdt het bestand vast of schrijft het terug bij afsluiten): sluit dat programma en wis opnieuw</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>het is niet het soort bestand waarvan een deel gekozen is (%1); het is gelaten zoals het was</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>de rest van de inhoud kon niet in een nieuwe kopie bewaard worden (%1); het is gelaten zoals het was</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>de koppeling %1 op de weg is van een andere gebruiker: die is niet gevolgd</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>de map %1, die de koppeling %2 op de weg bevat, mag door een andere gebruiker worden gewijzigd: de koppeling is niet gevolgd</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>een koppeling op de weg naar %1 leidt buiten de eigen mappen van de gebruiker: die is niet gevolgd</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>Niet gewist: het volume %1 is niet meer gekoppeld; op zijn plaats is niets geschreven.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>Niet gewist: het pad is gewijzigd nadat het werd gekozen (een map op het pad is vervangen of verplaatst).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>Niet gewist: %1 heeft andere namen (harde koppelingen) buiten de selectie, die hun inhoud ook zouden verliezen.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Overschreven, maar het bestandssysteem van %1 bewaart eerdere kopieën van de gegevens in de vrije ruimte. Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Gestopt: %1 is op zijn plaats gelaten, gedeeltelijk overschreven. Wis het opnieuw.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>Niet gewist: %1 bleef groeien tijdens het wissen en is op zijn plaats gelaten.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>Niet gewist: de map %1 bevat nog items.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>%1 vrije ruimte die het bestandssysteem voor de beheerder reserveert, kon niet worden overschreven. Wis de vrije ruimte opnieuw met beheerdersrechten.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>%1 vrije ruimte die het bestandssysteem achterhoudt, kon niet worden overschreven.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Op hun plaats gelaten, gedeeltelijk overschreven; opnieuw wissen:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>Niet gewist: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>Het journaal van het bestandssysteem van %1, dat nog namen van verwijderde bestanden kan bevatten, kon niet worden overschreven.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Overschreven, maar het bestandssysteem van %1 (een netwerk- of gebruikersruimtebestandssysteem) laat niet zien of het overschrijven de opgeslagen gegevens heeft bereikt.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>het systeem staat geen wijziging toe (het is mogelijk gemarkeerd als onveranderbaar of alleen-toevoegen)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>geen toestemming om het te wijzigen (het item of de map is alleen-lezen)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>het volume is alleen-lezen</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>het bestaat niet meer</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>het is in gebruik</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>het volume is vol</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>het apparaat meldde een invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>Niet gewist: %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>Niet gewist: de wismethode die voor %1 is gekozen is onbekend; er is niets geschreven.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>Niet gewist: %1 kon niet volledig worden gewist.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>Niet gewist: geen toestemming om op %1 te schrijven. Wis de vrije ruimte ervan met beheerdersrechten.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%1 records van de bestandstabel van %2, die nog kleine verwijderde bestanden en hun namen kunnen bevatten, konden niet worden overschreven.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>De bestandstabel van %1, die nog kleine verwijderde bestanden en hun namen kan bevatten, kon niet worden gelezen om te controleren of ze is overschreven.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>De mappen op %1 kunnen in hun ongebruikte vermeldingen nog namen van eerder verwijderde bestanden bevatten, die geen wissing van de vrije ruimte bereikt. Wis zo&apos;n map en daarna opnieuw de vrije ruimte om ze te verwijderen.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Overschreven, maar een ander bestand of een momentopname op %1 deelt deze blokken en bewaart de gegevens. Niets wat hier gewist wordt bereikt ze: wis ook de andere kopieën, of verwijder de momentopname en wis daarna de vrije ruimte van dat volume.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Overschreven, maar het journaal van %1 bewaart kopieën van de inhoud van bestanden (data=journal). Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Alleen in de overlay overschreven: het origineel blijft in de onderste laag staan, op %1, en de overlay bewaart de naam om het te verbergen. Niets wat via de overlay gewist wordt bereikt een van beide: wis het origineel zelf waar het staat.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Alleen in de overlay %1 overschreven: het origineel kan blijven staan in een onderste laag die het programma niet kan zien.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>Namen van de bestanden en mappen die op %1 gewist zijn, kunnen nog leesbaar zijn in wat het bestandssysteem bewaart (het journaal, of de vermeldingen van de mappen). Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>Niet gewist: het proces werd gestopt voordat het %1 bereikte; het is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>Niet gewist: het proces werd gestopt voordat het %1 items bereikte; die zijn gelaten zoals ze waren.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Niet gewist: op %1 is een ander bestandssysteem of een andere map gekoppeld; wat daar te zien is staat elders en is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>De inhoud is gewist; de map %1 blijft, als koppelpunt van wat daar gekoppeld is.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 bevat geen eigen gegevens: alleen de naam is verwijderd.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Overschreven, maar de naam kon niet worden verwijderd: %1 staat geen wijzigingen toe.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>Het programma stopte tijdens het wissen van %1; het is mogelijk gedeeltelijk overschreven.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Overschreven, maar het bestandssysteem van %1 bewaarde de inhoud van dit kleine bestand in de inode, en het journaal bewaart er kopieën van. Wis de vrije ruimte van dat volume met beheerdersrechten om het af te maken.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%1 vrije inodes van %2, die nog kleine verwijderde bestanden en hun attributen kunnen bevatten, konden niet worden overschreven: het volume had geen ruimte meer voor de bestanden die ze innemen.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>Het bestandssysteem van %1 comprimeert wat wordt geschreven, dus de passen van de gekozen methode zouden de vrije ruimte nooit vullen: die is gevuld met willekeurige gegevens, die niet comprimeren.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>Niet gewist: het bestandssysteem van %1 comprimeert wat wordt geschreven, dus de gekozen methode vulde de vrije ruimte nooit. Wis die opnieuw met een methode waarvan de laatste pas willekeurige gegevens schrijft.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>Niet gewist: %1 nam meer gegevens op dan het bevat zonder vol te raken (het bestandssysteem comprimeert of dedupliceert wat wordt geschreven), dus de vrije ruimte kon niet worden overschreven.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Overschreven, maar het bestandssysteem van %1 kan de uitgebreide attributen van het bestand (zoals het adres waarvan het is gedownload) bewaren waar ze lagen, nu vrije ruimte. Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Overschreven, maar deze uitgebreide attributen konden niet worden gewist en zijn mogelijk nog leesbaar op het volume: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Overschreven, maar het bestandssysteem van %1 kan de uitgebreide attributen van het bestand (zoals het adres waarvan het is gedownload) bewaren waar ze lagen, in de vrijgegeven inode of in blokken die het voor zichzelf houdt, die geen enkele wissing van dit programma bereikt.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>Namen van de bestanden en mappen die op %1 gewist zijn, kunnen nog leesbaar zijn in het journaal, dat het wissen van de vrije ruimte leegmaakt, en in de lijsten die kleine mappen in hun eigen inode bewaren, die geen enkele wissing van dit programma bereikt.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>het is een beschermde map of ligt in een beschermde map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>het behoort toe aan een andere gebruiker</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>het ligt in een map die een andere gebruiker mag wijzigen</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>de takenlijst is niet van de gebruiker zelf of anderen mogen haar wijzigen</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>de takenlijst ontbreekt: deze is verwijderd of verplaatst nadat de taak werd gepland. Plan de taak opnieuw</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>de takenlijst kon niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>de takenlijst kon niet worden gelezen: ze is beschadigd of is geen takenlijst</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>de takenlijst is groter dan %1 MB, het maximum dat een takenlijst kan bevatten. Plan de taak opnieuw met minder items</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>dit item is geen volledig pad</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>in %1 is geen ruimte voor de registraties van deze wissing (%2 bytes nodig: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>het overdrachtsrecord %1 kon niet worden geschreven (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>het overdrachtsrecord %1 was er niet meer (een andere start van het programma heeft het genomen of verwijderd)</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>het programma kon niet worden gestart vanuit %1</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>Niet gewist: het programma stopte voordat het dit item bereikte.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>Het programma stopte tijdens het wissen ervan, en bij de volgende start was %1 er niet, dus het kon niet worden gecontroleerd: het is mogelijk gedeeltelijk overschreven.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>Niet gewist: het werd tijdens het wissen gevonden, en de gegevensmap had geen ruimte voor een registratie ervan voordat het werd aangeraakt.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>Wachten tot %1 het wissen naar de schijf heeft geschreven...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>De vrijgegeven bestandsvermeldingen van %1 worden gewist...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>Niet gewist: op %1 is een ander bestand gekoppeld; wat daar te zien is staat elders en is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>Niet gewist: %1 is van een andere gebruiker en is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>Niet gewist: %1 is van een andere gebruiker, en de sticky bit van de map laat alleen de eigenaar het verwijderen; het is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>%1 kan niet worden vergrendeld voor deze wissing</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>de takenlijst is leeg: er is niets meer te wissen van wat erin stond. Plan de taak opnieuw</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>de map %1 kon niet worden gebruikt (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">de map %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>Niet gewist: %1: %2. Het is op zijn plaats gelaten, gedeeltelijk overschreven. Wis het opnieuw.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Overschreven en verwijderd, maar de naam van %1 kon niet eerst worden overschreven: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>Niet gewist: het kon niet worden verwijderd en ook zijn eigen naam niet terugkrijgen, en blijft op %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>Niet gewist: %1 vulbestanden konden niet uit %2 worden verwijderd, en het volume heeft tot dan slechts %3 vrij. Verwijder die map.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">Niet gewist: de bewerking kon %1 niet vóór het wissen in haar map met registraties noteren (de map is misschien vol of alleen-lezen), dus het is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>De ruimte die het bestandssysteem van %1 achterhoudt, is voor het wissen verkleind en kon niet worden hersteld. Het volgende wissen van de vrije ruimte herstelt haar.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>het volume is vol (het schijfquotum van deze gebruiker is op)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>de bestandsgroottelimiet die voor dit programma is ingesteld, is bereikt</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>het systeem onderbrak de aanroep steeds opnieuw</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>het systeem vroeg steeds om het later opnieuw te proberen</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>het systeem weigerde de naam te verplaatsen</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>er zijn te veel bestanden geopend</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>er is niet genoeg geheugen</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>tijdens het schrijven</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>tijdens het wegschrijven naar het apparaat</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>tijdens het teruglezen</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>tijdens het openen</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>tijdens het controleren van de grootte</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>tijdens het hernoemen</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>tijdens het verwijderen</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>tijdens het leegmaken</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>wat werd teruggelezen verschilde van wat was geschreven (het apparaat heeft het niet bewaard)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>Niet gewist: %1 ligt te diep voor de limiet van geopende bestanden: het programma had %2 bestanden geopend en mag er hoogstens %3 tegelijk geopend hebben. Verhoog die limiet en wis het opnieuw.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>Niet gewist: de bewerking kon %1 niet vóór het wissen in haar map met registraties noteren: %2. Het is gelaten zoals het was.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>Niet gewist: het programma stopte tijdens het wissen, en %1 is daarna door iemand anders verplaatst of verwijderd. Het kan gedeeltelijk overschreven zijn, en de gegevens kunnen bewaard zijn gebleven op de plek waar het naartoe ging. Wis het daar opnieuw.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>Niet gewist: %1 is overschreven en leeggemaakt, maar de naam kon niet worden verwijderd: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>Niet gewist: het proces werd gestopt voordat het de map %1 zelf bereikte; %2 van de items erin zijn gewist en %3 zijn gebleven.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Overschreven, maar eerdere waarden van deze uitgebreide kenmerken kunnen nog worden gelezen waar het bestandssysteem van het volume kopieën bewaart van wat het heeft gewijzigd (het journaal, het ongebruikte deel van de inode van het bestand of een gegevenscluster): %1. Wis de vrije ruimte van dat volume om het af te maken.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>de naam %1, waar de eigen map van deze gebruiker moet staan, is bezet door de gebruiker %2. Vraag de beheerder te verwijderen wat daar staat</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>het instellingenbestand %1 kon niet worden gelezen (%2), dus het daar gekozen wisalgoritme is niet bekend</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Bezig met wissen </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Bezig met wissen</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Gepland wissen</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Proces stoppen</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>Wilt u het huidige proces stoppen?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>Het geselecteerde volume is niet meer beschikbaar. Er is niets gewist.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>Het wissen kon niet worden gestart. Er is niets gewist.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Wissen mislukt</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proces afgebroken</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>Het wisproces is gestopt. Items die nog niet gewist waren, zijn ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>Het wissen van sporen is voltooid.
Start het systeem opnieuw op om de wijzigingen door te voeren.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>Het wissen van de vrije ruimte van het geselecteerde volume is voltooid.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>Het wissen van de geselecteerde bestanden en mappen is voltooid.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Wissen voltooid</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Pad: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Wisregistraties</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>Het wisproces is beëindigd, maar sommige items konden niet worden gewist. Het overzicht toont welke.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>Het wissen van de geselecteerde bestanden en mappen is voltooid, met een opmerking:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Verbinding maken met Vantor Cloud...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>De registraties van deze wissing kunnen niet worden bewaard: %1. Er is niets gewist. Maak ruimte vrij in de gegevensmap en start het wissen opnieuw.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Vantor-cloud</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>Niet alle registraties van wissing %1 hebben de Vantor-cloud bereikt. Upload hem vanaf de pagina Rapporten om de rest te verzenden.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>Er loopt al een andere wissing (een geplande wissing, of het programma dat opnieuw is gestart). Er is niets gewist. Wacht tot die klaar is en wis dan opnieuw.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>De Vantor-cloud gaf deze wissing het nummer %1, dat een eerdere wissing op deze computer al heeft. De wissing is vastgelegd als %2 en niet verzonden; upload hem vanaf de pagina Rapporten.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>Het wisproces is beëindigd, maar niet alle registraties ervan konden worden bewaard: op de pagina Rapporten ontbreken enkele items ervan.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud heeft deze verwijdering aangenomen, maar gaf haar geen nummer dat dit programma kan gebruiken. Het antwoord: %1. De verwijdering is vastgelegd als %2 en is niet verzonden; upload haar vanaf de pagina Rapporten.</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulier</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Verbinden met cloud</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Gebruikers-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>naam@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>U hebt een ongeldige web-URL ingevoerd. Verbinden met de cloud is mislukt.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Verbinden met cloud</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>U bent aangemeld bij uw cloudaccount</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Kan geen verbinding maken.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>Weet u zeker dat u zich wilt afmelden bij uw cloudaccount?</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Voer uw gebruikers-ID en wachtwoord in om u aan te melden.</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>Apple-menu</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>Schijfhulpprogramma</translation>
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
        <translation>Voorvertoning</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Notities</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>Recente items</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Recente schijfkopie</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Recente map/server</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Recente database</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Recent item</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Recente conversies</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Cachebestanden</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Recent gebruikte map</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Cachebestanden</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Gecachte miniaturen</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>Schijven</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Documentviewer</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>Sporen</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>Bestanden en mappen</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Gepland wissen</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>Het wisrapport kon niet worden gesynchroniseerd. Verbind de app met het Vantor-cloudaccount en synchroniseer opnieuw.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Bestanden en mappen wissen</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>Rapport-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Totaal bestanden</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Processtatus</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hieronder staan de fraudebestendige wisrapporten. Kies een periode of soort wissen om rapporten te vinden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Klik op het voorbeeldpictogram &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer het rapport en sla het op in het gewenste formaat. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;om het rapport in een nieuw venster te bekijken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  Van</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  Tot</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Rapport zoeken</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Rapportinstellingen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Rapportvoorbeeld</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Rapport uploaden</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>Het rapportvoorbeeld kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>Het rapportvoorbeeld is opgeslagen als %1, maar geen programma kon het openen.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>Selecteer een rapport om op te slaan.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Voorbeeld</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Rapport uploaden</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>Het wisrapport is al gesynchroniseerd met de Vantor-cloud.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>Het wisrapport is gesynchroniseerd met de Vantor-cloud.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Rapport zoeken</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Gesynchroniseerd met de Vantor-cloud.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Niet volledig naar de Vantor-cloud verzonden: klik om te uploaden.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>De registraties van deze wissing worden nog naar de Vantor-cloud verzonden. Upload hem zodra ze verzonden zijn, als de lijst het dan nog aanbiedt.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>Het wisrapport kon niet worden gesynchroniseerd: de Vantor-cloud heeft het niet aangenomen (HTTP-status %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>Het wisrapport kon niet worden gesynchroniseerd: de Vantor-cloud heeft het niet aangenomen. Het antwoord was: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>Het wisrapport kon niet worden gesynchroniseerd: de Vantor-cloud heeft niet geantwoord. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>Het wisrapport kon niet worden gesynchroniseerd: de Vantor-cloud was niet bereikbaar. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>Registraties die al eerder zonder antwoord waren verzonden, zijn niet opnieuw verzonden, zodat geen enkele registratie de Vantor-cloud twee keer bereikt: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>Synchroniseren van het verwijderrapport mislukt: Vantor cloud gaf het nummer %1, dat een eerdere verwijdering op deze computer al heeft. De verwijdering houdt haar eigen nummer en is niet verzonden.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>Synchroniseren van het verwijderrapport mislukt: Vantor cloud gaf geen nummer dat dit programma kan gebruiken. Het antwoord: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>Synchroniseren van het verwijderrapport mislukt: de verwijderregistraties op deze computer konden niet worden gewijzigd. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>CUPS-logs</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Installatielogs</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>Maillogs</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>PPP-logs</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>Alle systeemcaches</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Webdelingslogs</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Diagnostische berichten (Syslogs)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>FSCK-logs</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Bash-geschiedenis</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Schijfhulpprogramma-logs</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>Opgeslagen applicatiestatus</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Diagnostische rapporten</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Apple systeemlogs</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Google Drive-logs</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Flash Player Installatiemanager-logs</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Synchronisatieservice-logs</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>LKDC-installatielogs</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>iOS-simulatorlogs</translation>
    </message>
</context>
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>Met de cookies gaan ook de gegevens die de websites ernaast hebben opgeslagen (Local Storage, Service Worker, File System): ze kunnen niet los van elkaar gewist worden.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Deelt één bestand met &quot;%1&quot;: de twee worden samen aangevinkt en gewist.</translation>
    </message>
</context>
</TS>
