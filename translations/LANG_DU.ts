<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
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
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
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
        <translation>Dialoogvenster</translation>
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
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>Applicatie Sporen</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Mac-applicatie</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Chat applicatie</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Andere applicatie</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Browse-activiteit</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Systeem sporen</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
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
        <translation>Recent dossier</translation>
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
        <translation>Cachet bestanden</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Recent gebruikte map</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Cachet bestanden</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Gecachte miniaturen</translation>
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
</TS>
