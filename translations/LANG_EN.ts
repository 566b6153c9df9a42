<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Dialog</translation>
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
</TS>
