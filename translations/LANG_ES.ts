<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     Acerca de&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Información del producto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Información del sistema&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>S.O.:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> Contactar con soporte</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">No se pudo abrir la licencia: no se encontró ningún programa para mostrar documentos PDF.
El documento está aquí:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">No se pudo abrir la página de soporte: no se encontró ningún navegador web.
La dirección es:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>No se pudo preparar la actualización: %1.</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>La información de versión del servidor de actualizaciones no es válida.</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>no es una base de datos</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañada</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>No se pudo leer la base de datos de registros %1: %2. Se conservó sin cambios como %3 y se creó una nueva base de datos de registros. Los registros de borrados guardados aparte mientras tanto se escribieron en la nueva. Los registros que solo están en el archivo antiguo no se muestran; aún pueden leerse de él con las herramientas de SQLite.</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>Actualización instalada correctamente</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>La actualización de Vantor File Eraser se ha descargado e instalado correctamente.</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>Haga clic en Aceptar y reinicie Vantor File Eraser para usar la versión actualizada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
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
    <message>
        <source>Process Aborted</source>
        <translation>Proceso cancelado</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> borrados</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Proceso fallido</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Busca huellas de uso, como rastros de Internet de los navegadores, rastros del sistema de macOS y rastros de las aplicaciones que se crean mientras se usa el Mac. Esta opción busca y borra todos los rastros para proteger su privacidad.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borrar rastros&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    Rastros de aplicaciones     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    Actividad de navegación     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  Rastros del sistema     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione elementos y haga clic en &quot;Borrar ahora&quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Busca huellas de uso, como rastros de Internet de los navegadores, rastros del sistema de este ordenador y rastros de las aplicaciones que se crean mientras se usa este ordenador. Esta opción busca y borra todos los rastros para proteger su privacidad.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borre el espacio libre de sus volúmenes para eliminar definitivamente los datos borrados. Los datos existentes del volumen no se modifican. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>Seleccione el volumen y haga clic en &quot;Borrar ahora&quot; para continuar.</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> libres de </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Diálogo</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>Confirmar para continuar</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>Confirmar borrado</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>Esta acción borrará definitivamente los datos seleccionados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>Volumen seleccionado:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>Volúmenes seleccionados:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>Puntos de montaje que no se tocan: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>Elementos de otros usuarios sin tocar: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>Rastros de la cuenta: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>Arrastre y suelte los archivos que desea borrar</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Arrastre archivos o carpetas al cuadro de abajo o haga clic en &quot;Seleccionar archivo&quot; para añadirlos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &quot;Buscar y borrar&quot; para encontrar y borrar archivos concretos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>icono.</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>Añadir archivo o carpeta</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleccionar para borrar</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>Seleccione los archivos o carpetas que desea borrar.</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>Los archivos del sistema no se añaden a la lista de borrado. Solo puede borrar datos de usuario.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Seleccionar archivo o carpeta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>Los archivos del sistema no se añaden a la lista de borrado. Solo puede borrar datos de usuario.</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>Estos elementos no se han añadido porque sus nombres no se pueden leer con exactitud:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>Estos elementos no se han añadido: un nombre soltado como texto no puede contener un salto de línea. Suelte los propios archivos o añádalos con «Añadir»:
%1</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Espacio total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>FullDiskAccess</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>Asignar acceso total al disco</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>Abrir Privacidad y seguridad</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>Abrir acceso total al disco</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>Para borrar sus datos de forma segura, debe asignar acceso total al disco.</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>Vaya a la pestaña &apos;Privacidad&apos; de la ventana &apos;Seguridad y privacidad&apos;.</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>Haga clic en el icono del candado e introduzca su contraseña de administrador.</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>Vaya a &apos;Acceso total al disco&apos; y marque &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>Reinicie la aplicación para que los cambios surtan efecto.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enable the slider displayed against &apos;VantorFileEraser&apos; and enter administrator password when prompted.</source>
        <translation>Active el interruptor junto a &apos;VantorFileEraser&apos; e introduzca la contraseña de administrador cuando se le solicite.</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>Marque &apos;VantorFileEraser&apos;.</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>Reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>Reinicie &apos;Vantor File Eraser&apos; después de
asignar acceso total al disco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>No se pudo abrir ningún programa de correo.
Escriba a:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>No se ha podido abrir la página aquí.
Se encuentra en:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>No se ha podido abrir el documento: no se ha encontrado ningún programa para mostrarlo.
El documento está aquí:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab no pudo listar las tareas programadas: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab no aceptó la nueva tarea: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de tarea %1.</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>El archivo de tarea %1 no describe una tarea completa.</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>cron no está instalado en este sistema (no se encontró el programa crontab).</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>el nombre de la carpeta &quot;%1&quot; contiene un salto de línea u otro carácter de control, que una línea de crontab no puede contener. Cambie el nombre de la carpeta (o use el programa desde otra carpeta) y vuelva a programar la tarea.</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>el ajuste %1 (&quot;%2&quot;) contiene un salto de línea u otro carácter de control, que una línea de crontab no puede contener.</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>la carpeta personal (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>la carpeta base de los datos (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>el archivo de autorización de la pantalla (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>la raíz de la instalación (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>el ajuste %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>la ruta del programa</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>el archivo de log</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 caracteres)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>el comando de la tarea tiene %1 caracteres, más de lo que cron acepta.</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>el comando de la tarea tiene %1 caracteres, más de lo que cron acepta. Sus partes más largas: %2. Use allí nombres de carpeta más cortos (o mueva el programa o la carpeta de datos a una ruta más corta) y vuelva a programar la tarea.</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Diálogo</translation>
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
        <translation type="vanished">Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>QDownloadApp</name>
    <message>
        <source>Please wait as this process will take several </source>
        <translation>Espere, este proceso tardará desde varios </translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>segundos hasta unos minutos. </translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> s </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB de  </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB copiados) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>Velocidad de transferencia: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/s </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>No se pudo descargar la actualización. Vantor File Eraser no se ha modificado.</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>Instalando la actualización</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">La actualización descargada está dañada o no es válida. Vantor File Eraser no se ha modificado.</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">No se pudo instalar la actualización. Vantor File Eraser no se ha modificado.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser no se ha modificado.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>No tiene permiso para modificar la carpeta de Vantor File Eraser (%1): %2.</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>%1 MB recibidos hasta ahora)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>La actualización descargada está dañada o no es válida.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>No hay suficiente espacio libre en el disco para instalar la actualización.</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>No tiene permiso para modificar la carpeta de Vantor File Eraser.</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>El programa de la actualización descargada no puede ejecutarse en este equipo.</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>La actualización descargada es más grande de lo que puede ser una actualización de Vantor File Eraser.</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>No hay ninguna página de la nueva versión configurada para esta instalación.</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>No se pudo abrir la página de la nueva versión en este equipo. Abra esta dirección en un navegador web para obtenerla:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>Rastros de aplicaciones</translation>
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
        <translation>Actividad de navegación</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>Rastros del sistema</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>Aplicación de escritorio</translation>
    </message>
</context>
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
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>No se pudo escribir en la base de datos de registros, y los registros de este borrado tampoco se pudieron guardar en otro lugar. No se almacenó ningún registro completo de este borrado.</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>No se pudo escribir en la base de datos de registros. Los registros de este borrado se guardaron en &quot;%1&quot; y se escribirán en la base de datos en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>Personalizar informe</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>Indique los datos en los campos siguientes. Estos valores aparecerán en los informes que se generen a partir de ahora. Los nombres y departamentos quedan como se registraron con cada borrado; el encabezado y las imágenes se aplican a todo informe guardado a partir de ahora.</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>Responsable del borrado</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>Validador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>Configuración del encabezado</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>Texto del encabezado</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>Configuración de firmas</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>Seleccionar técnico</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>Seleccionar validador</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Configuración de imágenes</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>Seleccionar logotipo</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>Seleccionar marca de agua</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>Imagen (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>Imagen (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>Imagen (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     Restablecer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>No se pudo guardar la configuración del informe. Compruebe que el archivo de configuración se puede escribir.</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>Información del informe:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>Resumen del borrado:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>Información de hardware/software:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>Resumen del proceso:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>Detalles de borrado y validación:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>Por la presente declaro que el borrado de datos se ha realizado según las especificaciones indicadas.</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>Técnico de borrado</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>Validador</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>La información de este informe está protegida digitalmente y ha sido generada por el proceso de perfilado de Vantor.</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor es una innovación de Kestrel.</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>Informe de borrado detallado</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>Seleccione el tipo de archivo del informe</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>Seleccione una carpeta del árbol siguiente:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>Ubicación no válida</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>Seleccione una ubicación válida para guardar el informe.</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>Estos informes no se pudieron guardar en la carpeta elegida: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>Guardado completado</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>El informe seleccionado se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>Borrar archivos y carpetas:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>Borrar volumen:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*Para ver el informe completo con sus anexos, guárdelo en su ordenador.</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser es una innovación de Kestrel.</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>Estado del proceso:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>Modo del proceso:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>ID del informe:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>Identificador digital:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>Fecha del informe:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión del software:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>Borrar archivos y carpetas:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>Borrar espacio libre:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>Borrar rastros:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>Borrado por el programador:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>Correctos:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fallidos:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>Versión del sistema:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>Verificación:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>Borrado por:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Departamento:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>Validado por:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>Borrar archivos y carpetas (Total: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>Borrar espacio libre (Total: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>Borrar rastros (Total: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>Borrado por el programador (Total: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>Correctos: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Fallidos: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1, espacio libre total: %2 bytes, espacio libre borrado: %3 bytes,</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>Seleccione la ubicación:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> dd&apos; de &apos;MMMM&apos; de &apos;yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardados:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>Modo del proceso :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>Guardando el informe %1 de %2: %3 de %4 filas</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>No se usó la imagen %1: mide %2 x %3 píxeles, y un informe admite imágenes de hasta %4 x %4 píxeles.</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... y %1 más en la misma carpeta.</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borrado completado&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>Reiniciar más tarde</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>Borrado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>Borrando....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Detener proceso</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">Configure una tarea de borrado que busque y borre con regularidad los rastros del sistema, del navegador y de las aplicaciones generados durante el uso.</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>Seleccionar archivos/carpetas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>Ejecutar:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guardar la contraseña para la tarea de borrado programada:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarde aquí la contraseña de su equipo para que la tarea de borrado programada se ejecute automáticamente, sin esperar a que introduzca la contraseña.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tarea se inicia automáticamente a la hora programada. La limpieza sigue los ajustes definidos. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Elegir elementos:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>Haga clic aquí para cambiar la configuración de borrado programado de rastros</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>Automatice una tarea de borrado periódica. El borrado sigue la configuración.</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Ha seleccionado una carpeta del sistema operativo.
La carpeta seleccionada no se puede borrar.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>La tarea se ejecutará el día %1 de cada mes. Los meses con menos días se omiten.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>No se pudo programar la tarea de borrado. No se pudieron escribir o cargar los archivos de la tarea.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Seleccione archivos/carpetas para programar el borrado.</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">Guardar contraseña</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">Para que el programador se ejecute automáticamente, se recomienda guardar la contraseña de su equipo.</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>Seleccione rastros para programar el borrado.</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>No se pudo programar la tarea de borrado: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>Configure una tarea de borrado que busque y borre periódicamente los rastros del sistema, del navegador y de las aplicaciones generados durante el uso.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Guarde aquí la contraseña de su cuenta para que la tarea de borrado programada se ejecute automáticamente, sin esperar a que introduzca la contraseña.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tarea se iniciará automáticamente a la hora programada. El sistema se optimizará según la configuración especificada. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">Para que el programador se ejecute automáticamente, se recomienda guardar la contraseña de su cuenta.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cuenta de la tarea de borrado programada:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La tarea se ejecuta a la hora elegida desde la programación propia de su cuenta, con su usuario. No necesita contraseña: no se pide ni se guarda ninguna.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">es una carpeta protegida o está dentro de una</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">está en una carpeta que otro usuario puede modificar</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">la lista de tareas no es del usuario u otros pueden modificarla</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>no se ha elegido ninguna frecuencia u hora</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">no se pudo leer la lista de tareas (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">no se pudo leer la lista de tareas: está dañada o no es una lista de tareas</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>la lista de tareas superaría %1 MB, el máximo que puede contener una lista de tareas. Elija menos elementos, o las carpetas que los contienen</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>el nombre de %1 contiene un carácter de control, que una lista de tareas no puede guardar. Cámbiele el nombre, o elija la carpeta que lo contiene</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">falta la lista de tareas: se eliminó o se movió después de programar la tarea. Programe la tarea de nuevo</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">la lista de tareas supera %1 MB, el máximo que puede contener una lista de tareas. Programe la tarea de nuevo con menos elementos</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">esta entrada no es una ruta completa</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">la lista de tareas está vacía: no queda nada de lo que nombraba por borrar. Programe la tarea de nuevo</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>el usuario %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>cualquier usuario</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>el grupo %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>no se pudo examinar %1 (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>el programa %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>la carpeta %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>las tareas del administrador se ejecutan como root, y %1 puede modificar %2: la tarea ejecutaría como root cualquier cosa que se ponga allí. Instale Vantor File Eraser en una carpeta que solo el administrador pueda modificar (por ejemplo /opt) y programe la tarea desde allí</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>archivos y carpetas</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>rastros</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>El borrado programado de %1 iniciaba Vantor File Eraser desde %2, donde ya no está. Ahora lo inicia desde %3.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>El borrado programado de %1 inicia Vantor File Eraser desde %2, donde ya no está, y no se pudo trasladar a %3: %4. Vuelva a programar la tarea.</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>la carpeta %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>otros usuarios pueden modificar la carpeta %1</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>las tareas programadas se guardan en %1, y %2: lo que se guarda allí iría a la crontab de este usuario. Programe la tarea desde una sesión cuya carpeta de configuración (XDG_CONFIG_HOME) sea de este usuario</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>el archivo %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser no se inicia como root: no se pudo comprobar lo que ejecuta y carga, ya que %1.</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser no se inicia como root: %1 puede modificar %2, y cualquier cosa que se ponga allí se ejecutaría como root. Instale Vantor File Eraser en una carpeta que solo el administrador pueda modificar (como /opt) e inícielo desde allí.</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>Las tareas programadas guardadas en %1 se dejaron como estaban: %2, y lo que se guarda allí no va a la crontab de este usuario.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>El borrado programado de %1 guardado en %2 se dejó como estaba: el archivo no es de este usuario, u otros pueden modificarlo.</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>El borrado programado de %1 se dejó como estaba: la carpeta de datos que nombra su tarea no se puede usar, ya que %2. Vuelva a programar la tarea.</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>los rastros elegidos para el borrado programado no tienen entradas en este equipo, así que la tarea no borraría nada. Elija otros rastros en la configuración (Haga clic aquí para cambiar la configuración de borrado programado de rastros) y programe la tarea de nuevo</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>El borrado programado de %1 estaba previsto para %2 y no se ejecutó: el equipo estaba apagado o en reposo, o cron no estaba en marcha en ese momento. No se borró nada; la tarea se ejecutará de nuevo a su próxima hora.</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>Buscar y borrar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nombre de archivo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Separe varios nombres de archivo con &quot; ; &quot; (punto y coma)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ubicación:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>El nombre de archivo no puede superar los 64
caracteres.</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>Seleccionar archivo o carpeta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">Seleccionar carpeta</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>Ha seleccionado una carpeta del sistema operativo.
La carpeta seleccionada no se puede borrar.</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>Introduzca el nombre del archivo que desea buscar.</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>Seleccione la ubicación en la que buscar.</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>Criterios de búsqueda no válidos.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    Rastros de aplicaciones      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   Actividad de navegación    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   Rastros del sistema     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>Opciones de borrado</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>Algoritmo de borrado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>Sin verificación</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>Verificación aleatoria</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>Verificación total</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>No se ha podido guardar su configuración en %1: puede que el disco esté lleno o sea de solo lectura. La configuración guardada se mantiene como estaba y las tareas de borrado programadas siguen usándola; la nueva se aplica hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>Hay una nueva versión de Vantor File Eraser disponible. </translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Ya está disponible una nueva versión principal de Vantor File Eraser. ¿Desea actualizar a la nueva versión?</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>La instalación de la nueva versión de Vantor File Eraser eliminará todos los archivos de la versión anterior.</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>Haga clic en Instalar para descargar la nueva versión de Vantor File Eraser.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Diálogo</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Iniciando Vantor File Eraser...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Iniciando Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>No se pudo crear la carpeta de datos %1 (%2). Vantor File Eraser guarda allí su configuración y los registros de cada borrado y no puede iniciarse sin ella.</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">no se pudo escribir el registro de traspaso %1 (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">Borrado programado no ejecutado: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">no se pudo iniciar el programa desde %1</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">el registro de traspaso %1 no estaba disponible (otro inicio del programa lo tomó o lo eliminó)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La carpeta de datos %1 no se puede usar: la carpeta %2 pertenece a otro usuario. Vantor File Eraser guarda allí su configuración y los registros de cada borrado y no se inicia mientras otro usuario pueda modificarlos.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La carpeta de datos %1 no se puede usar: otros usuarios pueden modificar el contenido de la carpeta %2. Vantor File Eraser guarda allí su configuración y los registros de cada borrado y no se inicia mientras otro usuario pueda modificarlos.</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>La carpeta de datos %1 pertenece a otro usuario. Vantor File Eraser guarda allí su configuración y los registros de cada borrado y no se inicia mientras otro usuario pueda modificarlos.</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>Otros usuarios pueden modificar el contenido de la carpeta de datos %1. Vantor File Eraser guarda allí su configuración y los registros de cada borrado y no se inicia mientras otro usuario pueda modificarlos.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>Los borrados programados no pueden ejecutarse y la respuesta al acuerdo no se puede guardar: %1.</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>Este programa no existe para este ordenador.</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>Este ordenador no guarda estos rastros.</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>Solo un administrador puede eliminar estos archivos.</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>Este programa no está instalado en este equipo.</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">Ventana principal</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          Borrar espacio libre</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          Borrar rastros</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          Programar borrado</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          Informes</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          Configuración</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">No conectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">Conectado</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Conectar con Vantor Cloud</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Conectado a Vantor Cloud</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Actualizar Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Acerca de Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Abrir el manual de ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>Correo al soporte de Kestrel</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>Ver la sección de soporte</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>Enviar consulta</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>Ver artículos de la base de conocimientos</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Actualización</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">La aplicación tiene todas las actualizaciones más recientes.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>¿Seguro que desea salir de la aplicación? </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>Seleccionar para borrar</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>Seleccione los rastros que desea borrar.</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>Seleccione un volumen para borrar su espacio libre.</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>El volumen seleccionado ya no está montado.</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>La selección no contiene nada que se pueda borrar.</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>Borrado en curso</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>Hay un borrado en curso.
Espere a que termine, o deténgalo, antes de cambiar de página.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>Hay un borrado en curso.
Espere a que termine, o deténgalo, antes de volver a la pantalla de inicio.</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>Hay un borrado en curso.
Espere a que termine, o deténgalo, antes de iniciar otro borrado.</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">No se pudo abrir ningún programa de correo.
Escriba a:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Programar borrado</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>Tarea programada correctamente.</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>Seleccione archivos/carpetas para programar el borrado.</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>Todavía se están enviando registros de un borrado a la nube de Vantor. ¿Esperar a que se envíen, o salir ahora y enviarlos más tarde con Subir en la página de informes?</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>Enviar más tarde</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>UnendedRuns</name>
    <message>
        <source>Vantor File Eraser ended before an erasure was finished.</source>
        <translation>Vantor File Eraser terminó antes de que finalizara un borrado.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>Borrado %1, iniciado el %2: %3 elementos borrados, %4 dejados sobrescritos en parte (bórrelos de nuevo), %5 no alcanzados.</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>En la página de informes, cada borrado tiene una fila por cada elemento que borró o dejó sobrescrito en parte.</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>Borrado %1, iniciado el %2, llegó a su fin, pero entonces no se pudieron guardar todos sus registros: %3 elementos borrados, %4 no borrados.</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>No se pudieron eliminar los archivos de relleno que dejó: %1. El volumen sigue lleno hasta que se elimine esa carpeta.</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>La base de datos de registros no puede aceptar ahora las filas de estos elementos. Se escribirán en un inicio posterior.</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>La dirección de actualización no usa una conexión segura (https).</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>El servidor de actualizaciones redirigió a una dirección sin conexión segura (https).</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>No se pudo verificar el certificado del servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>El servidor de actualizaciones envió más datos de lo esperado.</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>No se pudo guardar la descarga en este equipo.</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>Compruebe su conexión a Internet e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>No hay suficiente espacio libre en el disco de este equipo para la actualización.</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>El servidor de actualizaciones no tiene los archivos de actualización en la dirección indicada (no encontrados).</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>El servidor de actualizaciones respondió con un error.</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>No se pudo cargar la parte del programa que gestiona las actualizaciones.</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>El servidor de actualizaciones redirigió la solicitud en un bucle.</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>El servidor de actualizaciones redirigió la solicitud más de %1 veces.</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>No hay ninguna dirección de actualización configurada.</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>La dirección de actualización %1 no es una dirección web válida.</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>La dirección de actualización %1 debe terminar en &quot;/&quot;.</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>La aplicación tiene todas las actualizaciones más recientes.</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">No se pudo buscar actualizaciones. Compruebe su conexión a Internet e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>No se pueden buscar actualizaciones: no hay ninguna dirección de actualización configurada para esta instalación.</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>Detalles de la nueva versión: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>Actualización: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>Detalles de la nueva versión:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Actualización </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>Buscar actualizaciones </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>Haga clic en &quot;Buscar actualizaciones&quot; a continuación para buscar nuevas actualizaciones de </translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser. Se necesita una conexión a Internet activa.</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>Su aplicación tiene todas las actualizaciones más recientes</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">no se pudo usar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">la carpeta %1 pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>El archivo de configuración está dañado y no se pudo leer. Se ha conservado como &quot;%1&quot;; el programa se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>El archivo de configuración &quot;%1&quot; no es un archivo normal. Se ha movido a &quot;%2&quot;; el programa se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>El archivo de configuración &quot;%1&quot; no se puede leer ni apartar. El programa funciona con la configuración predeterminada y no la guarda.</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>El archivo de configuración contenía un valor fuera de rango para &quot;%1&quot;. Se usa el valor predeterminado.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>No se pudo leer el archivo de ajustes &quot;%1&quot; (%2). Se dejó tal como está y no se guarda ningún ajuste sobre él. Hasta que se pueda leer, o hasta que elija un algoritmo de borrado en Configuración, no se borra nada.</translation>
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
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>Borre archivos y carpetas confidenciales que ya no necesita.</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>Borre el espacio libre del volumen seleccionado.</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>Rastros</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>Borre los rastros para no dejar huellas.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>Consulte y descargue los informes de borrado.</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>Programe tareas de borrado.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Conectado a Vantor Cloud</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Conectar con Vantor Cloud</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Actualizar Vantor File Eraser</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Acerca de Vantor File Eraser</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>Abrir el manual de ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>¿Seguro que desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Actualización</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">La aplicación tiene todas las actualizaciones más recientes.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>Solo se borró lo que pertenece a &quot;%1&quot; dentro de este archivo; el resto se conservó.</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>lo está usando otro programa abierto (que mantiene el archivo o lo vuelve a escribir al salir): cierre ese programa y vuelva a borrar</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>no es el tipo de archivo del que se eligió una parte (%1); se dejó como estaba</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>el resto de su contenido no se pudo conservar en una copia nueva (%1); se dejó como estaba</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>el enlace %1 del camino pertenece a otro usuario: no se siguió</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>la carpeta %1, que contiene el enlace %2 del camino, puede ser modificada por otro usuario: el enlace no se siguió</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>un enlace en el camino hacia %1 lleva fuera de las carpetas propias del usuario: no se siguió</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>No borrado: el volumen %1 ya no está montado; no se escribió nada en su lugar.</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>No borrado: la ruta cambió después de elegirla (una carpeta de la ruta fue reemplazada o movida).</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>No borrado: %1 tiene otros nombres (enlaces físicos) fuera de la selección, que también perderían su contenido.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>Sobrescrito, pero el sistema de archivos de %1 conserva copias anteriores de los datos en su espacio libre. Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>Detenido: %1 se dejó en su lugar, sobrescrito en parte. Bórrelo de nuevo.</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>No borrado: %1 siguió creciendo mientras se borraba y se dejó en su lugar.</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>No borrado: la carpeta %1 todavía contiene elementos.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>No se pudieron sobrescribir %1 de espacio libre que el sistema de archivos reserva para el administrador. Borre de nuevo el espacio libre con derechos de administrador.</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>No se pudieron sobrescribir %1 de espacio libre que el sistema de archivos mantiene en reserva.</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>Dejados en su lugar, sobrescritos en parte; bórrelos de nuevo:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>No borrado: %1.</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>No se pudo sobrescribir el diario del sistema de archivos de %1, que aún puede contener nombres de archivos eliminados.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>Sobrescrito, pero el sistema de archivos de %1 (de red o en espacio de usuario) no muestra si la sobrescritura alcanzó los datos almacenados.</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>el sistema no permite modificarlo (puede estar marcado como inmutable o de solo anexado)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>sin permiso para modificarlo (el elemento o su carpeta es de solo lectura)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>su volumen es de solo lectura</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está en uso</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>su volumen está lleno</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>el dispositivo informó de un error de entrada/salida</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>No borrado: %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>No borrado: el método de borrado elegido para %1 es desconocido; no se escribió nada.</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>No borrado: %1 no se pudo borrar por completo.</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>No borrado: no hay permiso para escribir en %1. Borre su espacio libre con derechos de administrador.</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>No se pudieron sobrescribir %1 registros de la tabla de archivos de %2, que aún pueden contener archivos pequeños eliminados y sus nombres.</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>No se pudo leer la tabla de archivos de %1, que aún puede contener archivos pequeños eliminados y sus nombres, para comprobar que se sobrescribió.</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>Las carpetas de %1 aún pueden listar en sus entradas no usadas nombres de archivos eliminados antes, a los que ningún borrado del espacio libre llega. Borre esa carpeta y después de nuevo el espacio libre para eliminarlos.</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>Sobrescrito, pero otro archivo o una instantánea en %1 comparte estos bloques y conserva los datos. Nada de lo que se borra aquí los alcanza: borre también las otras copias, o elimine la instantánea y después borre el espacio libre de ese volumen.</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>Sobrescrito, pero el diario de %1 conserva copias del contenido de los archivos (data=journal). Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>Sobrescrito solo en la superposición: el original permanece en su capa inferior, en %1, y la superposición conserva su nombre para ocultarlo. Nada de lo que se borra a través de la superposición alcanza a ninguno de los dos: borre el original allí donde está.</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>Sobrescrito solo en la superposición %1: el original puede permanecer en una capa inferior que el programa no puede ver.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>Los nombres de los archivos y carpetas borrados en %1 pueden seguir siendo legibles en lo que conserva su sistema de archivos (su diario, o las entradas de sus carpetas). Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>No borrado: el proceso se detuvo antes de llegar a %1, que se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>No borrado: el proceso se detuvo antes de llegar a %1 elementos, que se dejaron tal como estaban.</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>No borrado: en %1 hay montado otro sistema de archivos u otra carpeta; lo que muestra está en otro lugar y se dejó como estaba.</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>Su contenido se borró; la carpeta %1 permanece, como punto de montaje de lo que hay montado en ella.</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 no contiene datos propios: solo se eliminó su nombre.</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>Sobrescrito, pero no se pudo eliminar su nombre: %1 no permite cambios.</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>El programa terminó mientras borraba %1; puede estar sobrescrito en parte.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>Sobrescrito, pero el sistema de archivos de %1 guardó el contenido de este archivo pequeño dentro de su inodo, y su diario conserva copias. Borre el espacio libre de ese volumen con derechos de administrador para terminar.</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>No se pudieron sobrescribir %1 inodos libres de %2, que aún pueden contener archivos pequeños eliminados y sus atributos: el volumen no tenía espacio para los archivos que los ocupan.</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>El sistema de archivos de %1 comprime lo que se escribe, así que las pasadas del método elegido nunca llenarían su espacio libre: se llenó con datos aleatorios, que no se comprimen.</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>No borrado: el sistema de archivos de %1 comprime lo que se escribe, así que el método elegido nunca llenó su espacio libre. Bórrelo de nuevo con un método cuya última pasada escriba datos aleatorios.</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>No borrado: %1 aceptó más datos de los que caben en él sin llenarse (su sistema de archivos comprime o deduplica lo que se escribe), así que su espacio libre no se pudo sobrescribir.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>Sobrescrito, pero el sistema de archivos de %1 puede conservar los atributos extendidos del archivo (como la dirección desde la que se descargó) donde estaban, ahora espacio libre. Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>Sobrescrito, pero estos atributos extendidos no se pudieron borrar y aún pueden leerse en su volumen: %1.</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>Sobrescrito, pero el sistema de archivos de %1 puede conservar los atributos extendidos del archivo (como la dirección desde la que se descargó) donde estaban, en el inodo liberado o en bloques que reserva para sí, que ningún borrado de este programa alcanza.</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>Los nombres de los archivos y carpetas borrados en %1 pueden seguir siendo legibles en su diario, que un borrado de su espacio libre vacía, y en las listas que sus carpetas pequeñas guardan dentro de sus inodos, que ningún borrado de este programa alcanza.</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>es una carpeta protegida o está dentro de una</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>está en una carpeta que otro usuario puede modificar</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>la lista de tareas no es del usuario u otros pueden modificarla</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>falta la lista de tareas: se eliminó o se movió después de programar la tarea. Programe la tarea de nuevo</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>no se pudo leer la lista de tareas (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>no se pudo leer la lista de tareas: está dañada o no es una lista de tareas</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>la lista de tareas supera %1 MB, el máximo que puede contener una lista de tareas. Programe la tarea de nuevo con menos elementos</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>esta entrada no es una ruta completa</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>no hay espacio para los registros de este borrado en %1 (se necesitan %2 bytes: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>no se pudo escribir el registro de traspaso %1 (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>el registro de traspaso %1 no estaba disponible (otro inicio del programa lo tomó o lo eliminó)</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>no se pudo iniciar el programa desde %1</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>No borrado: el programa terminó antes de llegar a este elemento.</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>El programa terminó mientras lo borraba y en el siguiente inicio %1 no estaba, así que no se pudo comprobar: puede estar sobrescrito en parte.</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>No borrado: se encontró durante el borrado y la carpeta de datos no tenía espacio para su registro antes de tocarlo.</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>Esperando a que %1 escriba el borrado en el disco...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>Limpiando las entradas de archivo liberadas de %1...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>No borrado: en %1 hay montado otro archivo; lo que muestra está en otro lugar y se dejó como estaba.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>No borrado: %1 pertenece a otro usuario y se dejó como estaba.</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>No borrado: %1 pertenece a otro usuario y el sticky bit de su carpeta solo permite eliminarlo a su propietario; se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>no se puede bloquear %1 para este borrado</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>la lista de tareas está vacía: no queda nada de lo que nombraba por borrar. Programe la tarea de nuevo</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>no se pudo usar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">la carpeta %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>No borrado: %1: %2. Se dejó en su lugar, sobrescrito en parte. Bórrelo de nuevo.</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>Sobrescrito y eliminado, pero el nombre de %1 no se pudo sobrescribir antes: %2.</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>No borrado: no se pudo eliminar ni devolverle su propio nombre, y queda en %1: %2.</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>No borrado: %1 archivos de relleno no se pudieron eliminar de %2, y el volumen tiene solo %3 libres hasta que se eliminen. Elimine esa carpeta.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">No borrado: el proceso no pudo anotar %1 en su carpeta de registros antes de borrarlo (la carpeta puede estar llena o ser de solo lectura), así que se dejó como estaba.</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>El espacio que el sistema de archivos de %1 reserva se redujo para el borrado y no se pudo restablecer. El próximo borrado de su espacio libre lo restablecerá.</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>su volumen está lleno (la cuota de disco de este usuario está agotada)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>se alcanzó el límite de tamaño de archivo fijado para este programa</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>el sistema interrumpió la llamada una y otra vez</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>el sistema pidió una y otra vez volver a intentarlo más tarde</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>el sistema se negó a mover el nombre</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>durante la escritura</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>al volcarlo en el dispositivo</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>al volver a leerlo</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>al abrirlo</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>al comprobar su tamaño</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>al cambiarle el nombre</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>al eliminarlo</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>al vaciarlo</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>lo que se volvió a leer difería de lo escrito (el dispositivo no lo conservó)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>No borrado: %1 está demasiado hondo para el límite de archivos abiertos: el programa tenía %2 archivos abiertos y puede tener como máximo %3 abiertos a la vez. Aumente ese límite y bórrelo de nuevo.</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>No borrado: el proceso no pudo anotar %1 en su carpeta de registros antes de borrarlo: %2. Se dejó como estaba.</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>No borrado: el programa terminó mientras lo borraba, y luego otra persona movió o eliminó %1. Puede haber quedado parcialmente sobrescrito, y sus datos pueden seguir donde haya ido a parar. Bórrelo allí de nuevo.</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>No borrado: %1 se sobrescribió y se vació, pero no se pudo eliminar su nombre: %2.</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>No borrado: el proceso se detuvo antes de llegar a la propia carpeta %1; se borraron %2 de sus elementos y quedaron %3.</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>Sobrescrito, pero los valores anteriores de estos atributos extendidos aún pueden leerse donde el sistema de archivos de su volumen guarda copias de lo que cambió (su diario, la parte sin usar del inodo del archivo o un clúster de datos): %1. Borre el espacio libre de ese volumen para terminar.</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>el nombre %1, donde debe estar la carpeta propia de este usuario, está ocupado por el usuario %2. Pida al administrador que elimine lo que hay allí</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>no se pudo leer el archivo de ajustes %1 (%2), por lo que no se conoce el algoritmo de borrado elegido en él</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">Reiniciar</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>Borrado en curso </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>Borrado en curso</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>Borrando rastros</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>Borrando espacio libre</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>Borrando archivos y carpetas</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Borrado programado</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>Detener proceso</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>¿Desea detener el proceso actual?</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>El volumen seleccionado ya no está disponible. No se ha borrado nada.</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>No se pudo iniciar el borrado. No se ha borrado nada.</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>Error en el borrado</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proceso cancelado</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>Se detuvo el proceso de borrado. Los elementos aún no borrados no se han modificado.</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>El borrado de rastros ha finalizado.
Reinicie el sistema para que se apliquen los cambios.</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>El borrado del espacio libre del volumen seleccionado ha finalizado.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>El borrado de los archivos y carpetas seleccionados ha finalizado.</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>Borrado completado</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>Ruta: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>Registros de borrado</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>El proceso de borrado ha terminado, pero algunos elementos no se han podido borrar. El resumen indica cuáles.</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>El borrado de los archivos y carpetas seleccionados ha finalizado, con una nota:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Conectando con Vantor Cloud...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>No se pueden guardar los registros de este borrado: %1. No se ha borrado nada. Libere espacio en la carpeta de datos e inicie de nuevo el borrado.</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Nube de Vantor</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>No todos los registros del borrado %1 llegaron a la nube de Vantor. Súbalo desde la página de informes para enviar el resto.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>Hay otro borrado en curso (un borrado programado o el programa iniciado de nuevo). No se ha borrado nada. Espere a que termine y vuelva a borrar.</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>La nube de Vantor dio a este borrado el número %1, que ya tiene un borrado anterior en este equipo. El borrado se ha registrado como %2 y no se ha enviado; súbalo desde la página de informes.</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>El proceso de borrado ha terminado, pero no se han podido guardar todos sus registros: en la página de informes faltan algunos de sus elementos.</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor cloud aceptó este borrado pero no le dio un número que este programa pueda usar. Respondió: %1. El borrado está registrado como %2 y no se envió; súbalo desde la página de informes.</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">Formulario</translation>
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
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>Introduzca su ID de usuario y su contraseña para iniciar sesión.</translation>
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
        <translation>Cachés</translation>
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
        <translation>Archivos de caché</translation>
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
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>Visor de documentos</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>Rastros</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>Espacio libre</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>Borrado programado</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>No se pudo sincronizar el informe de borrado. Conecte la aplicación a la cuenta de Vantor Cloud y vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>Borrar archivos y carpetas</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>Borrar rastros</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>Borrar espacio libre</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>ID del informe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>Total archivos</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correctos</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>Estado del proceso</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A continuación se muestran los informes de borrado a prueba de manipulaciones. Elija un intervalo de fechas o un tipo de borrado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haga clic en el icono de vista previa &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione y guarde el informe en el formato deseado. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;para ver el informe en una ventana nueva.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  Desde</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  Hasta</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">Buscar informe</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>Configuración del informe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>Vista previa del informe</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">Subir informe</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>No se pudo crear la vista previa del informe.</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>La vista previa del informe se guardó como %1, pero ningún programa pudo abrirla.</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>Debe seleccionar un informe para guardarlo.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">Vista previa</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>Subir informe</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>El informe de borrado ya está sincronizado con la nube de Vantor.</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>El informe de borrado se ha sincronizado con la nube de Vantor.</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>Buscar informe</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Sincronizado con la nube de Vantor.</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>No se envió por completo a la nube de Vantor: haga clic para subirlo.</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>Los registros de este borrado todavía se están enviando a la nube de Vantor. Súbalo cuando se hayan enviado, si la lista lo ofrece entonces.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>No se pudo sincronizar el informe de borrado: la nube de Vantor no lo aceptó (estado HTTP %1).</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>No se pudo sincronizar el informe de borrado: la nube de Vantor no lo aceptó. Respondió: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>No se pudo sincronizar el informe de borrado: la nube de Vantor no respondió. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>No se pudo sincronizar el informe de borrado: no se pudo conectar con la nube de Vantor. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>Los registros ya enviados sin respuesta no se han vuelto a enviar, para que ninguno llegue dos veces a la nube de Vantor: %1.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>No se pudo sincronizar el informe de borrado: Vantor cloud le dio el número %1, que ya tiene un borrado anterior en este equipo. El borrado conserva su propio número y no se envió.</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>No se pudo sincronizar el informe de borrado: Vantor cloud no le dio un número que este programa pueda usar. Respondió: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>No se pudo sincronizar el informe de borrado: no se pudieron modificar los registros de borrado de este equipo. Inténtelo de nuevo más tarde.</translation>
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
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>Con las cookies se borran también los datos que los sitios guardaron junto a ellas (Local Storage, Service Worker, File System): no se pueden borrar por separado.</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>Comparte un archivo con &quot;%1&quot;: los dos se marcan y se borran juntos.</translation>
    </message>
</context>
</TS>
