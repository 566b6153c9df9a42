<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>Conectar a la nube</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>nombre@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>contraseña</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>Ha introducido una URL web no válida. No se pudo conectar a la nube.</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>Conectar a la nube</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>Ha iniciado sesión correctamente en su cuenta de la nube</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>No se puede conectar.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>¿Seguro que desea cerrar la sesión de su cuenta de la nube?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>No acepto</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Mensajes</translation>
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
        <translation>Rastros aplicacione</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Aplicación Mac</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>Aplicación de chat</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>Otra aplicación</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>Activida navegación</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Rastros del sistem</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>Menú Apple</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>Utilidad de Discos</translation>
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
        <translation>Reproductor QuickTime</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple Notas</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>Ítems recientes</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>Imagen de disco reciente</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>Carpeta/Servidor reciente</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>Base de datos reciente</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>cachés</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichero reciente</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>Elemento reciente</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Conversiones recientes</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>Archivos caché</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>Carpeta usada recientemente</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>Archivos de caché</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>Miniatura en caché</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>Registros de CUPS</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>Registros de instalación</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>Registros de correo</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>Registros PPP</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>Todos los cachés del sistema</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>Registros de uso compartido web</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>Mensajes de diagnóstico (Syslogs)</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>Registros de FSCK</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Historial de Bash</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>Registros de la utilidad de disco</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>Estado de la aplicación guardado</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>Informes de diagnóstico</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Registros del sistema de Apple</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Registros de Google Drive</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Registros del Administrador de Instalación de Flash Player</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>Registros del servicio de sincronización</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>Registros de configuración de LKDC</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>Registros del simulador de iOS</translation>
    </message>
</context>
</TS>
