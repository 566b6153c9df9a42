<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutWizard</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     About&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;     バージョン情報&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>© Vantor. All rights reserved.</source>
        <translation>© Vantor. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Product Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;製品情報&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;System Information&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;システム情報&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>O.S.:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source> Contact Support</source>
        <translation> サポートに連絡</translation>
    </message>
    <message>
        <source>View  License</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>The license could not be opened: no program to show PDF documents was found.
The document is here:
%1</source>
        <translation type="vanished">ライセンスを開けませんでした。PDF文書を表示するプログラムが見つかりません。
文書の場所:
%1</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サポートに連絡</translation>
    </message>
    <message>
        <source>The support page could not be opened: no web browser was found.
The address is:
%1</source>
        <translation type="vanished">サポートページを開けませんでした。Webブラウザーが見つかりません。
アドレス:
%1</translation>
    </message>
</context>
<context>
    <name>AnimationWindow</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>CheckUpdate</name>
    <message>
        <source>Checking for update...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>The update could not be prepared: %1.</source>
        <translation>アップデートを準備できませんでした: %1。</translation>
    </message>
    <message>
        <source>The version information on the update server is not valid.</source>
        <translation>アップデートサーバーのバージョン情報が正しくありません。</translation>
    </message>
</context>
<context>
    <name>DamagedRecords</name>
    <message>
        <source>it is not a database</source>
        <translation>データベースではありません</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>The records database %1 could not be read: %2. It was kept unchanged as %3, and a new records database was made. The records of erasures that had been kept aside meanwhile were written into the new one. Records stored only in the old file are not shown; they may still be read from it with SQLite&apos;s own tools.</source>
        <translation>記録データベース %1 を読み取れませんでした: %2。このファイルは変更せずに %3 として保存し、新しい記録データベースを作成しました。その間に別に保存されていた消去の記録は新しいデータベースに書き込まれました。古いファイルにだけある記録は表示されません。SQLite のツールで古いファイルから読み出すことができます。</translation>
    </message>
</context>
<context>
    <name>DialogFolder</name>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>DownloadUpdate</name>
    <message>
        <source>Update successfully installed</source>
        <translation>アップデートが正常にインストールされました</translation>
    </message>
    <message>
        <source>Update of Vantor File Eraser downloaded and installed successfully.</source>
        <translation>Vantor File Eraser のアップデートは正常にダウンロードされ、インストールされました。</translation>
    </message>
    <message>
        <source>Click on OK and restart Vantor File Eraser to run updated Vantor File Eraser.</source>
        <translation>[OK] をクリックして Vantor File Eraser を再起動すると、更新された Vantor File Eraser が起動します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloading Files</source>
        <translation>ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Downloading under progress...</source>
        <translation>ダウンロード中...</translation>
    </message>
</context>
<context>
    <name>EraseFileFolder</name>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理が中止されました</translation>
    </message>
    <message>
        <source>Process Completed</source>
        <translation>処理が完了しました</translation>
    </message>
    <message>
        <source> erased</source>
        <translation> を消去しました</translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>処理に失敗しました</translation>
    </message>
</context>
<context>
    <name>EraseFileFolderSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>EraseTraces</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of macOS and application traces of apps that are created while the Mac is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Web ブラウザーのインターネット痕跡、macOS のシステム痕跡、Mac の使用中に作成されるアプリの痕跡などの使用痕跡をスキャンします。このオプションはすべての痕跡をスキャンして消去し、プライバシーを保護します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase Traces&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;痕跡の消去&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>    Application Traces     </source>
        <translation>    アプリケーションの痕跡     </translation>
    </message>
    <message>
        <source>    Browsing Activity     </source>
        <translation>    閲覧履歴     </translation>
    </message>
    <message>
        <source>  System Traces     </source>
        <translation>  システムの痕跡     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select items and click &apos;Erase Now&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;項目を選択し、「今すぐ消去」をクリックして続行します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan for usage footprints like internet traces of web browsers, system traces of this computer and application traces of apps that are created while this computer is being used. This option scans &amp;amp; erases all the traces to safeguard your privacy.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Web ブラウザーのインターネット痕跡、このコンピューターのシステム痕跡、このコンピューターの使用中に作成されるアプリの痕跡などの使用痕跡をスキャンします。このオプションはすべての痕跡をスキャンして消去し、プライバシーを保護します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>EraseUnusedSpace</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erase free spaces in your volumes to remove deleted data permanently. This action does not affect existing data on the volume. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ボリュームの空き領域を消去して、削除済みデータを完全に取り除きます。&lt;br/&gt;ボリューム上の既存のデータには影響しません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select the volume and click &apos;Erase Now&apos; to proceed.</source>
        <translation>ボリュームを選択し、「今すぐ消去」をクリックして続行します。</translation>
    </message>
    <message>
        <source> Free of </source>
        <translation> 空き / </translation>
    </message>
</context>
<context>
    <name>ErasureSummary</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>Confirm to Proceed</source>
        <translation>続行の確認</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Confirm Erasure</source>
        <translation>消去の確認</translation>
    </message>
    <message>
        <source>This action will erase selected data permanently.</source>
        <translation>この操作により、選択したデータが完全に消去されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>続行してもよろしいですか？</translation>
    </message>
    <message>
        <source>Selected volume:</source>
        <translation>選択したボリューム:</translation>
    </message>
    <message>
        <source>Selected volumes:</source>
        <translation>選択したボリューム:</translation>
    </message>
    <message>
        <source>Mount points left untouched: %1</source>
        <translation>そのまま残すマウントポイント: %1</translation>
    </message>
    <message>
        <source>Entries of other users left untouched: %1</source>
        <translation>変更されずに残された他のユーザーの項目: %1</translation>
    </message>
    <message>
        <source>Traces of the account: %1</source>
        <translation>アカウントの痕跡: %1</translation>
    </message>
</context>
<context>
    <name>FileFolder</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Drag and Drop Files to Erase</source>
        <translation>消去するファイルをドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>Cerca e cancella</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>Erase Files &amp; Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drag and drop files/ folders in the box below or click &apos;Select File&apos; to add them.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;下のボックスにファイル/フォルダーをドラッグ＆ドロップするか、「ファイルを選択」をクリックして追加します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use &apos;Search &amp;amp; Erase&apos; to locate and erase specific files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;「検索して消去」で特定のファイルを探して消去できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Add Items</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>icon.</source>
        <translation>アイコン。</translation>
    </message>
    <message>
        <source>Add file &amp; folder</source>
        <translation>ファイルとフォルダーを追加</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>消去対象の選択</translation>
    </message>
    <message>
        <source>Select files/ folders to erase.</source>
        <translation>消去するファイル/フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>System files will not be add to erasure list. You can erase user data only.</source>
        <translation>システムファイルは消去リストに追加されません。消去できるのはユーザーデータのみです。</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>ファイルまたはフォルダーを選択</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">フォルダーを選択</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>System files will not be added to erasure list. You can erase user data only.</source>
        <translation>システムファイルは消去リストに追加されません。消去できるのはユーザーデータのみです。</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>該当するファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>These items were not added, because their names cannot be read exactly:
%1</source>
        <translation>次の項目は、名前を正確に読み取れないため追加されませんでした:
%1</translation>
    </message>
    <message>
        <source>These items were not added: a name dropped as text cannot hold a line break. Drop the files themselves, or add them with Add Items:
%1</source>
        <translation>次の項目は追加されませんでした: テキストとしてドロップされた名前には改行を含めることができません。ファイル自体をドロップするか、「項目を追加」で追加してください:
%1</translation>
    </message>
</context>
<context>
    <name>FreeSpaceSummary</name>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>全体の容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>FullDiskAccess</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Assign Full Disk Access</source>
        <translation>フルディスクアクセスを許可</translation>
    </message>
    <message>
        <source>Open Privacy &amp; Security</source>
        <translation>プライバシーとセキュリティを開く</translation>
    </message>
    <message>
        <source>Open Full Disk Access</source>
        <translation>フルディスクアクセスを開く</translation>
    </message>
    <message>
        <source>To securly erase your data, you need to assign full disk access.</source>
        <translation>データを安全に消去するには、フルディスクアクセスを許可する必要があります。</translation>
    </message>
    <message>
        <source>Go to &apos;Privacy&apos; tab in the &apos;Security &amp; Privacy&apos; window.</source>
        <translation>「セキュリティとプライバシー」ウィンドウの「プライバシー」タブを開きます。</translation>
    </message>
    <message>
        <source>Click the Lock icon and enter your administrator password.</source>
        <translation>鍵アイコンをクリックし、管理者パスワードを入力します。</translation>
    </message>
    <message>
        <source>Go to &apos;Full Disk Access&apos; and mark &apos;VantorFileEraser&apos;.</source>
        <translation>「フルディスクアクセス」を開き、「VantorFileEraser」にチェックを付けます。</translation>
    </message>
    <message>
        <source>Restart the app to let the changes take effect.</source>
        <translation>変更を有効にするには、アプリを再起動してください。</translation>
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
        <translation>「VantorFileEraser」の横のスイッチをオンにし、求められたら管理者パスワードを入力します。</translation>
    </message>
    <message>
        <source>Mark &apos;VantorFileEraser&apos;.</source>
        <translation>「VantorFileEraser」にチェックを付けます。</translation>
    </message>
    <message>
        <source>Restart App</source>
        <translation>アプリの再起動</translation>
    </message>
    <message>
        <source>Restart &apos;Vantor File Eraser&apos; after
assigning Full Disk Access</source>
        <translation>フルディスクアクセスを許可した後、
「Vantor File Eraser」を再起動してください</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>HelpLinks</name>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation>メールプログラムを開けませんでした。
宛先:
%1</translation>
    </message>
    <message>
        <source>The page could not be opened here.
It is at:
%1</source>
        <translation>ここではページを開けませんでした。
ページの場所:
%1</translation>
    </message>
    <message>
        <source>The document could not be opened: no program to show it was found.
The document is here:
%1</source>
        <translation>ドキュメントを開けませんでした。表示できるプログラムが見つかりません。
ドキュメントの場所:
%1</translation>
    </message>
</context>
<context>
    <name>LaunchAgentCron</name>
    <message>
        <source>crontab could not list the scheduled tasks: %1</source>
        <translation>crontab はスケジュールされたタスクを一覧表示できませんでした: %1</translation>
    </message>
    <message>
        <source>crontab did not take the new task: %1</source>
        <translation>crontab は新しいタスクを受け付けませんでした: %1</translation>
    </message>
    <message>
        <source>The task file %1 could not be read.</source>
        <translation>タスクファイル %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The task file %1 is not a complete task.</source>
        <translation>タスクファイル %1 は完全なタスクではありません。</translation>
    </message>
    <message>
        <source>cron is not installed on this system (the crontab program was not found).</source>
        <translation>このシステムには cron がインストールされていません (crontab プログラムが見つかりません)。</translation>
    </message>
    <message>
        <source>the name of the folder &quot;%1&quot; holds a line break or another control character, which a crontab line cannot hold. Rename the folder (or use the program from another one) and schedule the task again.</source>
        <translation>フォルダー &quot;%1&quot; の名前に改行またはその他の制御文字が含まれており、crontab の行に書き込めません。フォルダー名を変更して (または別のフォルダーにあるプログラムを使って)、タスクをもう一度スケジュールしてください。</translation>
    </message>
    <message>
        <source>the setting %1 (&quot;%2&quot;) holds a line break or another control character, which a crontab line cannot hold.</source>
        <translation>設定 %1 (&quot;%2&quot;) に改行またはその他の制御文字が含まれており、crontab の行に書き込めません。</translation>
    </message>
    <message>
        <source>the home folder (HOME)</source>
        <translation>ホームフォルダー (HOME)</translation>
    </message>
    <message>
        <source>the data folder&apos;s base (XDG_DATA_HOME)</source>
        <translation>データフォルダーの基点 (XDG_DATA_HOME)</translation>
    </message>
    <message>
        <source>the display&apos;s authority file (XAUTHORITY)</source>
        <translation>ディスプレイの認証ファイル (XAUTHORITY)</translation>
    </message>
    <message>
        <source>the installation root (VANTOR_ROOT)</source>
        <translation>インストールのルート (VANTOR_ROOT)</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>設定 %1</translation>
    </message>
    <message>
        <source>the program&apos;s path</source>
        <translation>プログラムのパス</translation>
    </message>
    <message>
        <source>the log file</source>
        <translation>ログファイル</translation>
    </message>
    <message>
        <source>%1 %2 (%3 characters)</source>
        <translation>%1 %2 (%3 文字)</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes.</source>
        <translation>タスクのコマンドは %1 文字あり、cron が受け付ける長さを超えています。</translation>
    </message>
    <message>
        <source>the task&apos;s command is %1 characters long, longer than cron takes. Its longest parts: %2. Use shorter folder names there (or move the program or the data folder to a shorter path) and schedule the task again.</source>
        <translation>タスクのコマンドは %1 文字あり、cron が受け付ける長さを超えています。特に長い部分: %2。そこでより短いフォルダー名を使い (またはプログラムかデータフォルダーをより短いパスに移し)、タスクをもう一度スケジュールしてください。</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>同意しない</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>PageFormat</name>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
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
        <translation>メッセージ</translation>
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
        <translation>この処理には数秒から数分かかります。</translation>
    </message>
    <message>
        <source>seconds to few minutes </source>
        <translation>しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Time Elapsed: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source> sec </source>
        <translation> 秒 </translation>
    </message>
    <message>
        <source> MB of  </source>
        <translation> MB / </translation>
    </message>
    <message>
        <source> MB copied) </source>
        <translation> MB コピー済み) </translation>
    </message>
    <message>
        <source>Transfer Rate: </source>
        <translation>転送速度: </translation>
    </message>
    <message>
        <source> KB/sec </source>
        <translation> KB/秒 </translation>
    </message>
    <message>
        <source>The update could not be downloaded. Vantor File Eraser was not changed.</source>
        <translation>アップデートをダウンロードできませんでした。Vantor File Eraser は変更されていません。</translation>
    </message>
    <message>
        <source>Installing the update</source>
        <translation>アップデートをインストールしています</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid. Vantor File Eraser was not changed.</source>
        <translation type="vanished">ダウンロードしたアップデートは破損しているか無効です。Vantor File Eraser は変更されていません。</translation>
    </message>
    <message>
        <source>The update could not be installed. Vantor File Eraser was not changed.</source>
        <translation type="vanished">アップデートをインストールできませんでした。Vantor File Eraser は変更されていません。</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>アップデートに失敗しました</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Vantor File Eraser was not changed.</source>
        <translation>Vantor File Eraser は変更されていません。</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser (%1): %2.</source>
        <translation>Vantor File Eraser のフォルダーを変更する権限がありません (%1): %2。</translation>
    </message>
    <message>
        <source>%1 MB received so far)</source>
        <translation>これまでに %1 MB 受信)</translation>
    </message>
    <message>
        <source>The downloaded update is damaged or not valid.</source>
        <translation>ダウンロードしたアップデートは破損しているか、無効です。</translation>
    </message>
    <message>
        <source>There is not enough free disk space to install the update.</source>
        <translation>アップデートをインストールするための空きディスク容量が足りません。</translation>
    </message>
    <message>
        <source>You may not change the folder of Vantor File Eraser.</source>
        <translation>Vantor File Eraser のフォルダーを変更する権限がありません。</translation>
    </message>
    <message>
        <source>The program in the downloaded update cannot run on this computer.</source>
        <translation>ダウンロードしたアップデートのプログラムはこのコンピューターでは実行できません。</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>アップデートをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The downloaded update is larger than an update of Vantor File Eraser can be.</source>
        <translation>ダウンロードしたアップデートは、Vantor File Eraser のアップデートとして許容されるサイズを超えています。</translation>
    </message>
</context>
<context>
    <name>QMajorUpdate</name>
    <message>
        <source>No page of the new version is set up for this installation.</source>
        <translation>このインストールには新しいバージョンのページが設定されていません。</translation>
    </message>
    <message>
        <source>The page of the new version could not be opened on this computer. Open this address in a web browser to get it:
%1</source>
        <translation>このコンピューターでは新しいバージョンのページを開けませんでした。入手するには、次のアドレスを Web ブラウザーで開いてください:
%1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>アプリケーションの痕跡</translation>
    </message>
    <message>
        <source>Mac Application</source>
        <translation>Macアプリケーション</translation>
    </message>
    <message>
        <source>Chat Application</source>
        <translation>チャットアプリケーション</translation>
    </message>
    <message>
        <source>Other Application</source>
        <translation>他のアプリケーション</translation>
    </message>
    <message>
        <source>Browsing Activity</source>
        <translation>閲覧履歴</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>システムの痕跡</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>Desktop Application</source>
        <translation>デスクトップアプリケーション</translation>
    </message>
</context>
<context>
    <name>QThread</name>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>RecordsJournal</name>
    <message>
        <source>The records database could not be written, and the records of this erasure could not be kept elsewhere either. No complete record of this erasure was stored.</source>
        <translation>記録データベースに書き込めず、この消去の記録を別の場所に保存することもできませんでした。この消去の完全な記録は保存されていません。</translation>
    </message>
    <message>
        <source>The records database could not be written. The records of this erasure were kept in &quot;%1&quot; and are written to the database at the next start.</source>
        <translation>記録データベースに書き込めませんでした。この消去の記録は &quot;%1&quot; に保存され、次回の起動時にデータベースに書き込まれます。</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Customize Report</source>
        <translation>レポートのカスタマイズ</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>レポート設定</translation>
    </message>
    <message>
        <source>Please specify the details in the fields below. These values will be displayed in the reports that are generated henceforth. Names and departments stay as recorded with each erasure; the header and images apply to every report saved from now on.</source>
        <translation>以下の欄に詳細を入力してください。入力した値は今後作成されるレポートに表示されます。氏名と部署は各消去の記録のままです。ヘッダーと画像は今後保存するすべてのレポートに適用されます。</translation>
    </message>
    <message>
        <source>Erasure Person</source>
        <translation>消去担当者</translation>
    </message>
    <message>
        <source>Validator Person</source>
        <translation>検証担当者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部署</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Header Settings</source>
        <translation>ヘッダー設定</translation>
    </message>
    <message>
        <source>Header Text</source>
        <translation>ヘッダーテキスト</translation>
    </message>
    <message>
        <source>Signature Settings</source>
        <translation>署名設定</translation>
    </message>
    <message>
        <source>Select Technician</source>
        <translation>技術者を選択</translation>
    </message>
    <message>
        <source>Select Validator</source>
        <translation>検証者を選択</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>Select Top Logo</source>
        <translation>上部ロゴを選択</translation>
    </message>
    <message>
        <source>Select Watermark</source>
        <translation>透かしを選択</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Image (120 * 40 PNG)</source>
        <translation>画像 (120 * 40 PNG)</translation>
    </message>
    <message>
        <source>Image (170 * 48 PNG)</source>
        <translation>画像 (170 * 48 PNG)</translation>
    </message>
    <message>
        <source>Image (250 * 300 PNG)</source>
        <translation>画像 (250 * 300 PNG)</translation>
    </message>
    <message>
        <source>     Reset</source>
        <translation>     リセット</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">フォルダーを選択</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>画像ファイル (*.png)</translation>
    </message>
    <message>
        <source>The report settings could not be saved. Check that the settings file can be written.</source>
        <translation>レポート設定を保存できませんでした。設定ファイルに書き込めるか確認してください。</translation>
    </message>
</context>
<context>
    <name>ReportsaveDialog</name>
    <message>
        <source>Report Information:</source>
        <translation>レポート情報:</translation>
    </message>
    <message>
        <source>Erasure Summary:</source>
        <translation>消去の概要:</translation>
    </message>
    <message>
        <source>Hardware/Software Information:</source>
        <translation>ハードウェア/ソフトウェア情報:</translation>
    </message>
    <message>
        <source>Process Summary:</source>
        <translation>処理の概要:</translation>
    </message>
    <message>
        <source>Erasure &amp; Validation Details:</source>
        <translation>消去と検証の詳細:</translation>
    </message>
    <message>
        <source>I hearby state that the data erasure process has been carried out in accordance with given specification.</source>
        <translation>データ消去処理が所定の仕様に従って実施されたことをここに証明します。</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Data Erasure Technician</source>
        <translation>データ消去技術者</translation>
    </message>
    <message>
        <source>Validator</source>
        <translation>検証者</translation>
    </message>
    <message>
        <source>The information contained in this report is digitally protected and has been generated by the Vantor profiling process.</source>
        <translation>このレポートの情報はデジタルで保護されており、Vantor のプロファイリング処理によって作成されました。</translation>
    </message>
    <message>
        <source>Vantor is an innovation from Kestrel.</source>
        <translation>Vantor は Kestrel の製品です。</translation>
    </message>
    <message>
        <source>Detailed Erasure Report</source>
        <translation>消去の詳細レポート</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Select the file type to save report</source>
        <translation>保存するファイルの種類を選択</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please select a folder from the tree below:</source>
        <translation>以下のツリーからフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Invalid Location</source>
        <translation>無効な場所</translation>
    </message>
    <message>
        <source>Select a valid location path to save the report.</source>
        <translation>レポートを保存する有効な場所を選択してください。</translation>
    </message>
    <message>
        <source>These reports could not be saved in the chosen folder: %1</source>
        <translation>次のレポートは選択したフォルダーに保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Save Complete</source>
        <translation>保存完了</translation>
    </message>
    <message>
        <source>Selected report saved successfully.</source>
        <translation>選択したレポートを保存しました。</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>Erase File Folder:</source>
        <translation>ファイルとフォルダーの消去:</translation>
    </message>
    <message>
        <source>Erase Volume:</source>
        <translation>ボリュームの消去:</translation>
    </message>
    <message>
        <source>*To view complete report with Annexure, you need to save it to your local computer.</source>
        <translation>*添付資料を含む完全なレポートを表示するには、コンピューターに保存してください。</translation>
    </message>
    <message>
        <source>Vantor File Eraser is an innovation from Kestrel.</source>
        <translation>Vantor File Eraser は Kestrel の製品です。</translation>
    </message>
    <message>
        <source>Process Status:</source>
        <translation>処理状況:</translation>
    </message>
    <message>
        <source>Process Mode:</source>
        <translation>処理モード:</translation>
    </message>
    <message>
        <source>Report ID:</source>
        <translation>レポート ID:</translation>
    </message>
    <message>
        <source>Digital Identifier:</source>
        <translation>デジタル識別子:</translation>
    </message>
    <message>
        <source>Report Date:</source>
        <translation>レポート日付:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェアバージョン:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders:</source>
        <translation>ファイルとフォルダーの消去:</translation>
    </message>
    <message>
        <source>Erase Free Space:</source>
        <translation>空き領域の消去:</translation>
    </message>
    <message>
        <source>Erase Traces:</source>
        <translation>痕跡の消去:</translation>
    </message>
    <message>
        <source>Erased by Scheduler:</source>
        <translation>スケジューラーによる消去:</translation>
    </message>
    <message>
        <source>Successful:</source>
        <translation>成功:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>失敗:</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>Computer Name:</source>
        <translation>コンピューター名:</translation>
    </message>
    <message>
        <source>OS Version:</source>
        <translation>OS バージョン:</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC アドレス:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>製造元:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時刻:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>終了時刻:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方式:</translation>
    </message>
    <message>
        <source>Verification:</source>
        <translation>検証:</translation>
    </message>
    <message>
        <source>Erased By:</source>
        <translation>消去担当者:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>部署:</translation>
    </message>
    <message>
        <source>Validated By:</source>
        <translation>検証担当者:</translation>
    </message>
    <message>
        <source>Erase File &amp; Folders ( Total: </source>
        <translation>ファイルとフォルダーの消去 (合計: </translation>
    </message>
    <message>
        <source>Erase Free Space (Total: </source>
        <translation>空き領域の消去 (合計: </translation>
    </message>
    <message>
        <source>Erase Traces (Total: </source>
        <translation>痕跡の消去 (合計: </translation>
    </message>
    <message>
        <source>Erased by Scheduler (Total: </source>
        <translation>スケジューラーによる消去 (合計: </translation>
    </message>
    <message>
        <source>Successful: </source>
        <translation>成功: </translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>失敗: </translation>
    </message>
    <message>
        <source>%1, Total Free Space: %2 bytes, Erased Free Space: %3 bytes,</source>
        <translation>%1、空き領域の合計: %2 バイト、消去した空き領域: %3 バイト、</translation>
    </message>
    <message>
        <source>Select location:</source>
        <translation>保存先の選択:</translation>
    </message>
    <message>
        <source> MMMM&apos; &apos;dd,&apos; &apos;yyyy hh:mm:ss</source>
        <translation> yyyy&apos;年&apos;M&apos;月&apos;d&apos;日&apos; hh:mm:ss</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存済み:</translation>
    </message>
    <message>
        <source>Process Mode :</source>
        <translation>処理モード :</translation>
    </message>
    <message>
        <source>Saving report %1 of %2: %3 of %4 rows</source>
        <translation>レポート %1/%2 を保存中: %4 行中 %3 行</translation>
    </message>
    <message>
        <source>The image %1 was not used: it is %2 x %3 pixels, and a report takes images of up to %4 x %4 pixels.</source>
        <translation>画像 %1 は使用されませんでした。サイズが %2 x %3 ピクセルで、レポートに使える画像は %4 x %4 ピクセルまでです。</translation>
    </message>
    <message>
        <source>... and %1 more in the same folder.</source>
        <translation>... ほか %1 件 (同じフォルダー内)。</translation>
    </message>
</context>
<context>
    <name>RestartDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erasure Complete&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;消去完了&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restart Later</source>
        <translation>後で再起動</translation>
    </message>
</context>
<context>
    <name>ScheduleErasingDialog</name>
    <message>
        <source>Erasing</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erasing....</source>
        <translation>消去中....</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>処理の停止</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
</context>
<context>
    <name>Scheduler</name>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generate during usage.</source>
        <translation type="vanished">使用中に生成されるシステム、ブラウザー、アプリケーションの痕跡を定期的に検索して消去するタスクを設定します。</translation>
    </message>
    <message>
        <source>Select Files/Folders</source>
        <translation>ファイル/フォルダーを選択</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻度:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Run :</source>
        <translation>実行:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save Password for Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スケジュール消去タスクのパスワードを保存:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your Mac&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スケジュール消去タスクを自動で実行するには、ここにコンピューターのパスワードを保存してください。パスワードの入力を待たずにタスクが実行されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of Mac will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;タスクは予定の時刻に自動で開始されます。最適化は指定した設定に従って行われます。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;Choose items:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;項目を選択:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Click here to change traces Schedule Erasure settings</source>
        <translation>痕跡のスケジュール消去設定を変更するにはここをクリック</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Erase Files &amp;&amp; Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>File item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Last accessed</source>
        <translation>最終更新</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Automate recurring data erasure task. Erasure is done as per the settings.</source>
        <translation>定期的なデータ消去タスクを自動化します。消去は設定に従って行われます。</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>ファイルの検索</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>オペレーティングシステムのフォルダーが選択されました。
選択したフォルダーは消去できません。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>The task will run on day %1 of every month. Months with fewer days are skipped.</source>
        <translation>タスクは毎月%1日に実行されます。日数の少ない月はスキップされます。</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled. The task files could not be written or loaded.</source>
        <translation>消去タスクをスケジュールできませんでした。タスクファイルを書き込むか読み込むことができませんでした。</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>スケジュール消去するファイル/フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="vanished">パスワードを保存</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your Mac&apos;s password.</source>
        <translation type="vanished">スケジューラーを自動で実行するには、コンピューターのパスワードを保存することをお勧めします。</translation>
    </message>
    <message>
        <source>Select traces to schedule erasure.</source>
        <translation>スケジュール消去する痕跡を選択してください。</translation>
    </message>
    <message>
        <source>The erasure task could not be scheduled: %1</source>
        <translation>消去タスクをスケジュールできませんでした: %1</translation>
    </message>
    <message>
        <source>Setup erasure task to regularly scan and erase system, browser and application traces that are generated during usage.</source>
        <translation>使用中に生成されるシステム、ブラウザー、アプリケーションの痕跡を定期的に検索して消去するタスクを設定します。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Save your account&apos;s password here, to let scheduled erasure task run automatically. This will run the erasure task without waiting for you to enter password.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="vanished">&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スケジュール消去タスクを自動で実行するには、ここにアカウントのパスワードを保存してください。パスワードの入力を待たずにタスクが実行されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Task will start automatically at scheduled time. Optimization of the system will be done as per the specific settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;タスクは予定の時刻に自動で開始されます。システムの最適化は指定した設定に従って行われます。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>To let the scheduler run automatically, it is advisable to save your account&apos;s password.</source>
        <translation type="vanished">スケジューラーを自動で実行するには、アカウントのパスワードを保存することをお勧めします。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Account of the Scheduled Erasure Task :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;スケジュール消去タスクのアカウント:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The task runs from your account&apos;s own schedule at the chosen time, as you. It needs no password: none is asked for or saved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;タスクは選択した時刻に、お使いのアカウント自身のスケジュールから、そのアカウントとして実行されます。パスワードは不要で、入力を求めることも保存することもありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SchedulerTask</name>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation type="vanished">保護されたフォルダーであるか、その中にあります</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="vanished">別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation type="vanished">別のユーザーが変更できるフォルダー内にあります</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation type="vanished">タスクリストがユーザー自身のものではないか、他のユーザーが変更できます</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 を書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>no frequency or time is chosen</source>
        <translation>頻度または時刻が選択されていません</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation type="vanished">タスクリストを読み取れませんでした (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation type="vanished">タスクリストを読み取れませんでした: 破損しているか、タスクリストではありません</translation>
    </message>
    <message>
        <source>the task list would be larger than %1 MB, the most a task list can hold. Choose fewer items, or folders that hold them</source>
        <translation>タスクリストが %1 MB を超えます。これはタスクリストに保存できる上限です。項目を減らすか、項目を含むフォルダーを選択してください</translation>
    </message>
    <message>
        <source>the name of %1 holds a control character, which a task list cannot keep. Rename it, or choose the folder that holds it</source>
        <translation>%1 の名前には制御文字が含まれており、タスクリストに保存できません。名前を変更するか、それを含むフォルダーを選択してください</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation type="vanished">タスクリストがありません: タスクのスケジュール後に削除または移動されました。タスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation type="vanished">タスクリストが %1 MB を超えています。これはタスクリストに保存できる上限です。項目を減らしてタスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation type="vanished">この項目は完全なパスではありません</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation type="vanished">タスクリストが空です: 消去する項目が残っていません。タスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>ユーザー %1</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>the group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>%1 could not be looked at (%2)</source>
        <translation>%1 を確認できませんでした (%2)</translation>
    </message>
    <message>
        <source>the program %1</source>
        <translation>プログラム %1</translation>
    </message>
    <message>
        <source>the folder %1</source>
        <translation>フォルダー %1</translation>
    </message>
    <message>
        <source>the administrator&apos;s tasks run as root, and %1 can change %2: the task would run as root whatever is put there. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and schedule the task from there</source>
        <translation>管理者のタスクは root として実行されますが、%1 が %2 を変更できます。そこに置かれたものは何でも root として実行されてしまいます。Vantor File Eraser を管理者だけが変更できるフォルダー (/opt など) にインストールし、そこからタスクをスケジュールしてください</translation>
    </message>
    <message>
        <source>files and folders</source>
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>traces</source>
        <translation>痕跡</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 started Vantor File Eraser from %2, which is not there any more. It now starts it from %3.</source>
        <translation>%1 のスケジュール消去は Vantor File Eraser を %2 から起動していましたが、そこにはもうありません。今後は %3 から起動します。</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 starts Vantor File Eraser from %2, which is not there any more, and could not be moved to %3: %4. Schedule the task again.</source>
        <translation>%1 のスケジュール消去は Vantor File Eraser を %2 から起動しますが、そこにはもうありません。%3 に移すこともできませんでした: %4。タスクをもう一度スケジュールしてください。</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation>フォルダー %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>other users can change the folder %1</source>
        <translation>ほかのユーザーがフォルダー %1 を変更できます</translation>
    </message>
    <message>
        <source>the scheduled tasks are kept in %1, and %2: what is kept there would go into this user&apos;s crontab. Schedule the task from a session whose configuration folder (XDG_CONFIG_HOME) is this user&apos;s own</source>
        <translation>スケジュールされたタスクは %1 に保存されていますが、%2。そこにあるものがこのユーザーの crontab に入ってしまいます。構成フォルダー (XDG_CONFIG_HOME) がこのユーザー自身のものであるセッションからタスクをスケジュールしてください</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>ファイル %1</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: what it runs and loads could not be checked, since %1.</source>
        <translation>Vantor File Eraser は root として起動しません。実行・読み込みするものを確認できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Vantor File Eraser does not start as root: %1 can change %2, and whatever is put there would run as root. Install Vantor File Eraser in a folder only the administrator can change (such as /opt) and start it from there.</source>
        <translation>Vantor File Eraser は root として起動しません。%1 が %2 を変更でき、そこに置かれたものは root として実行されてしまいます。Vantor File Eraser を管理者だけが変更できるフォルダー (/opt など) にインストールし、そこから起動してください。</translation>
    </message>
    <message>
        <source>The scheduled tasks kept in %1 were left as they are: %2, and what is kept there does not go into this user&apos;s crontab.</source>
        <translation>%1 に保存されたスケジュール済みタスクはそのままにしました。%2。そこにあるものはこのユーザーの crontab には入りません。</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 kept in %2 was left as it is: the file is not this user&apos;s own, or others can change it.</source>
        <translation>%2 に保存された %1 のスケジュール消去はそのままにしました。このファイルはこのユーザー自身のものではないか、ほかのユーザーが変更できます。</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was left as it is: the data folder its task names cannot be used, since %2. Schedule the task again.</source>
        <translation>%1 のスケジュール消去はそのままにしました。タスクが指定するデータフォルダーは使用できません (%2)。タスクをもう一度スケジュールしてください。</translation>
    </message>
    <message>
        <source>the traces chosen for scheduled erasure have no entries on this computer, so the task would erase nothing. Choose other traces in the settings (Click here to change traces Schedule Erasure settings) and schedule the task again</source>
        <translation>スケジュール消去に選んだ痕跡はこのコンピュータに項目がないため、このタスクは何も消去しません。設定で別の痕跡を選び（痕跡のスケジュール消去設定を変更するにはここをクリック）、タスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>The scheduled erasure of %1 was due at %2 and did not run: the computer was off or asleep, or cron was not running then. Nothing was erased; the task runs again at its next time.</source>
        <translation>%1 のスケジュール消去は %2 に予定されていましたが、実行されませんでした。その時、コンピュータの電源が切れていたかスリープ中だったか、cron が動いていませんでした。何も消去されていません。タスクは次の予定時刻に再び実行されます。</translation>
    </message>
</context>
<context>
    <name>Search_erase</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Search &amp; Erase</source>
        <translation>検索して消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ファイル名:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   Enter multiple file names separated by &apos; ; &apos; (semi-colon)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;   複数のファイル名は「 ; 」(セミコロン) で区切って入力します&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Location:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;場所:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>ファイルの検索</translation>
    </message>
    <message>
        <source>File name can&apos;t be more than 64
characters.</source>
        <translation>ファイル名は 64 文字以内で
入力してください。</translation>
    </message>
    <message>
        <source>Select File or Directory</source>
        <translation>ファイルまたはフォルダーを選択</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation type="vanished">フォルダーを選択</translation>
    </message>
    <message>
        <source>You have selected an operating system folder.
Selected folder can&apos;t be erased.</source>
        <translation>オペレーティングシステムのフォルダーが選択されました。
選択したフォルダーは消去できません。</translation>
    </message>
    <message>
        <source>Enter file name to search.</source>
        <translation>検索するファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Select the location path to perform search.</source>
        <translation>検索する場所を選択してください。</translation>
    </message>
    <message>
        <source>Invalid search criteria.</source>
        <translation>検索条件が正しくありません。</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>    Application Traces      </source>
        <translation>    アプリケーションの痕跡      </translation>
    </message>
    <message>
        <source>   Browsing Activity    </source>
        <translation>   閲覧履歴    </translation>
    </message>
    <message>
        <source>   System Traces     </source>
        <translation>   システムの痕跡     </translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Erasure Options</source>
        <translation>消去オプション</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Erasure Algorithm</source>
        <translation>消去アルゴリズム</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>No Verification</source>
        <translation>検証なし</translation>
    </message>
    <message>
        <source>Random Verification</source>
        <translation>ランダム検証</translation>
    </message>
    <message>
        <source>Total Verification</source>
        <translation>完全検証</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: its disk may be full or read-only. The saved settings stay as they were, and scheduled erasures keep using them; the new ones apply until the program is closed.</source>
        <translation>設定を %1 に保存できませんでした。ディスクがいっぱいか、読み取り専用になっている可能性があります。保存済みの設定はそのまま残り、スケジュールされた消去タスクは引き続きそれを使用します。新しい設定はプログラムを閉じるまで有効です。</translation>
    </message>
</context>
<context>
    <name>ShowMajorVerAvail</name>
    <message>
        <source>A new version of Vantor File Eraser is available. </source>
        <translation>Vantor File Eraser の新しいバージョンが利用可能です。</translation>
    </message>
    <message>
        <source>A new major version of Vantor File Eraser is available now. Do you wish to upgrade to new version?</source>
        <translation>Vantor File Eraser の新しいメジャーバージョンが利用可能になりました。新しいバージョンにアップグレードしますか？</translation>
    </message>
    <message>
        <source>Installing new version of Vantor File Eraser will remove all old version files.</source>
        <translation>Vantor File Eraser の新しいバージョンをインストールすると、古いバージョンのファイルはすべて削除されます。</translation>
    </message>
    <message>
        <source>Click on Install to download the new version of Vantor File Eraser.</source>
        <translation>[インストール] をクリックすると、Vantor File Eraser の新しいバージョンをダウンロードします。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SplashScreenDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">ダイアログ</translation>
    </message>
    <message>
        <source>Initializing Vantor File Eraser...</source>
        <translation>Vantor File Eraser を初期化しています...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Initializing Vantor File Eraser...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Vantor File Eraser を初期化しています...&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>データフォルダー</translation>
    </message>
    <message>
        <source>The data folder %1 could not be created (%2). Vantor File Eraser keeps its settings and the records of every erasure there and cannot start without it.</source>
        <translation>データフォルダー %1 を作成できませんでした (%2)。Vantor File Eraser は設定とすべての消去の記録をそこに保存するため、これがないと起動できません。</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation type="vanished">引き渡しレコード %1 を書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>Scheduled erasure not run: %1</source>
        <translation type="vanished">スケジュール消去は実行されませんでした: %1</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation type="vanished">%1 からプログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation type="vanished">引き渡しレコード %1 がありませんでした (プログラムの別の起動が取得または削除しました)</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: the folder %2 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>データフォルダー %1 は使用できません: フォルダー %2 は別のユーザーのものです。Vantor File Eraser は設定とすべての消去の記録をそこに保存するため、別のユーザーがそれらを変更できる間は起動しません。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: other users can change what the folder %2 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>データフォルダー %1 は使用できません: フォルダー %2 の内容を他のユーザーが変更できます。Vantor File Eraser は設定とすべての消去の記録をそこに保存するため、別のユーザーがそれらを変更できる間は起動しません。</translation>
    </message>
    <message>
        <source>The data folder %1 belongs to another user. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>データフォルダー %1 は別のユーザーのものです。Vantor File Eraser は設定とすべての消去の記録をそこに保存するため、別のユーザーがそれらを変更できる間は起動しません。</translation>
    </message>
    <message>
        <source>Other users can change what the data folder %1 holds. Vantor File Eraser keeps its settings and the records of every erasure there and does not start while another user can change them.</source>
        <translation>データフォルダー %1 の内容を他のユーザーが変更できます。Vantor File Eraser は設定とすべての消去の記録をそこに保存するため、別のユーザーがそれらを変更できる間は起動しません。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Scheduled erasures cannot run and the answer to the agreement cannot be kept: %1.</source>
        <translation>スケジュール消去を実行できず、使用許諾への回答も保存できません: %1。</translation>
    </message>
</context>
<context>
    <name>TraceCatalog</name>
    <message>
        <source>This program does not exist for this computer.</source>
        <translation>このプログラムはこのコンピューター用にはありません。</translation>
    </message>
    <message>
        <source>This computer does not keep these traces.</source>
        <translation>このコンピューターはこれらの痕跡を保存しません。</translation>
    </message>
    <message>
        <source>Only an administrator may remove these files.</source>
        <translation>これらのファイルを削除できるのは管理者だけです。</translation>
    </message>
    <message>
        <source>This program is not installed on this computer.</source>
        <translation>このプログラムはこのコンピューターにインストールされていません。</translation>
    </message>
</context>
<context>
    <name>TracesMain</name>
    <message>
        <source>MainWindow</source>
        <translation type="vanished">メインウィンドウ</translation>
    </message>
    <message>
        <source>ABout</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>          Erase Files &amp;&amp; Folders</source>
        <translation>          ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>          Erase Free Space</source>
        <translation>          空き領域の消去</translation>
    </message>
    <message>
        <source>          Erase Traces</source>
        <translation>          痕跡の消去</translation>
    </message>
    <message>
        <source>          Schedule Erasure</source>
        <translation>          消去のスケジュール</translation>
    </message>
    <message>
        <source>          Reports</source>
        <translation>          レポート</translation>
    </message>
    <message>
        <source>          Settings</source>
        <translation>          設定</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="vanished">未接続</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="vanished">接続済み</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Vantor Cloud に接続</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Vantor Cloud に接続済み</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser をアップデート</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Vantor File Eraser について</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>ヘルプマニュアルを開く</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>ヘルプトピック</translation>
    </message>
    <message>
        <source>Email to Kestrel Support</source>
        <translation>Kestrel サポートへメール</translation>
    </message>
    <message>
        <source>View Support Section</source>
        <translation>サポートページを表示</translation>
    </message>
    <message>
        <source>Submit Enquiry</source>
        <translation>問い合わせを送信</translation>
    </message>
    <message>
        <source>View Knowledgebase Articles</source>
        <translation>ナレッジベースの記事を表示</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">アップデート</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">アプリケーションは最新の状態です。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app? </source>
        <translation>アプリケーションを終了しますか？ </translation>
    </message>
    <message>
        <source>Select to Erase</source>
        <translation>消去対象の選択</translation>
    </message>
    <message>
        <source>Select traces you want to erase.</source>
        <translation>消去する痕跡を選択してください。</translation>
    </message>
    <message>
        <source>Select a volume to erase free space.</source>
        <translation>空き領域を消去するボリュームを選択してください。</translation>
    </message>
    <message>
        <source>The selected volume is no longer mounted.</source>
        <translation>選択したボリュームはマウントされていません。</translation>
    </message>
    <message>
        <source>The selection holds nothing that can be erased.</source>
        <translation>選択した項目に消去できるものはありません。</translation>
    </message>
    <message>
        <source>Erasure Running</source>
        <translation>消去を実行中</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you change the page.</source>
        <translation>消去を実行中です。
ページを切り替える前に、終了を待つか消去を停止してください。</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you go back to the home screen.</source>
        <translation>消去を実行中です。
ホーム画面に戻る前に、終了を待つか消去を停止してください。</translation>
    </message>
    <message>
        <source>An erasure is running.
Please wait until it ends, or stop it, before you start another erasure.</source>
        <translation>消去を実行中です。
別の消去を開始する前に、終了を待つか消去を停止してください。</translation>
    </message>
    <message>
        <source>No mail program could be opened.
Please write to:
%1</source>
        <translation type="vanished">メールプログラムを開けませんでした。
宛先:
%1</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>消去のスケジュール</translation>
    </message>
    <message>
        <source>Task scheduled successfully.</source>
        <translation>タスクが正常にスケジュールされました。</translation>
    </message>
    <message>
        <source>Select files/ folders for scheduling erasure.</source>
        <translation>スケジュール消去するファイル/フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Records of an erasure are still being sent to Vantor cloud. Wait until they are sent, or exit now and send them later with Upload on the Reports page?</source>
        <translation>消去の記録をまだ Vantor クラウドに送信しています。送信が終わるまで待ちますか、それとも今すぐ終了して後でレポートページのアップロードで送信しますか？</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>Send Later</source>
        <translation>後で送信</translation>
    </message>
</context>
<context>
    <name>TracesSummary</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>UnendedRuns</name>
    <message>
        <source>Vantor File Eraser ended before an erasure was finished.</source>
        <translation>消去が完了する前に Vantor File Eraser が終了しました。</translation>
    </message>
    <message>
        <source>Erasure %1, started %2: %3 items erased, %4 left partly overwritten (erase them again), %5 not reached.</source>
        <translation>消去 %1（開始 %2）: %3 個の項目を消去、%4 個は一部が上書きされたまま（もう一度消去してください）、%5 個は未到達です。</translation>
    </message>
    <message>
        <source>On the Reports page, each erasure has a row for every item it erased or left partly overwritten.</source>
        <translation>レポート ページでは、各消去に、消去した項目と一部が上書きされたままの項目ごとの行があります。</translation>
    </message>
    <message>
        <source>Erasure %1, started %2, ran to its end, but its records could not all be stored then: %3 items erased, %4 not erased.</source>
        <translation>消去 %1（開始 %2）は最後まで実行されましたが、その時点で記録をすべて保存できませんでした: %3 個の項目を消去、%4 個は消去されていません。</translation>
    </message>
    <message>
        <source>The fill files it left could not be removed: %1. The volume stays full until that folder is removed.</source>
        <translation>残された埋め込みファイルを削除できませんでした: %1。そのフォルダーが削除されるまで、ボリュームはいっぱいのままです。</translation>
    </message>
    <message>
        <source>The records database cannot take the rows of these items now. They are written at a later start.</source>
        <translation>記録データベースは現在これらの項目の行を受け付けられません。後の起動時に書き込まれます。</translation>
    </message>
</context>
<context>
    <name>UpdateFetch</name>
    <message>
        <source>The update address does not use a secure connection (https).</source>
        <translation>更新アドレスが安全な接続 (https) を使用していません。</translation>
    </message>
    <message>
        <source>The update server redirected to an address without a secure connection (https).</source>
        <translation>アップデートサーバーが安全な接続 (https) ではないアドレスへリダイレクトしました。</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified.</source>
        <translation>アップデートサーバーの証明書を検証できませんでした。</translation>
    </message>
    <message>
        <source>The update server sent more than expected.</source>
        <translation>アップデートサーバーから予想より多くのデータが送信されました。</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer.</source>
        <translation>ダウンロードをこのコンピューターに保存できませんでした。</translation>
    </message>
    <message>
        <source>Please check your internet connection and try again later.</source>
        <translation>インターネット接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>There is not enough free disk space on this computer for the update.</source>
        <translation>このコンピューターにはアップデートに必要な空きディスク容量がありません。</translation>
    </message>
    <message>
        <source>The update server does not have the update files at the update address (not found).</source>
        <translation>アップデートサーバーのアップデートアドレスにアップデートファイルがありません (見つかりません)。</translation>
    </message>
    <message>
        <source>The update server answered with an error.</source>
        <translation>アップデートサーバーがエラーを返しました。</translation>
    </message>
    <message>
        <source>The update part of the program could not be loaded.</source>
        <translation>プログラムのアップデート機能を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The update server redirected the request in a loop.</source>
        <translation>アップデートサーバーが要求をループでリダイレクトしました。</translation>
    </message>
    <message>
        <source>The update server redirected the request more than %1 times.</source>
        <translation>アップデートサーバーが要求を %1 回を超えてリダイレクトしました。</translation>
    </message>
</context>
<context>
    <name>UpdateFiles</name>
    <message>
        <source>No update address is set.</source>
        <translation>アップデートアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The update address %1 is not a valid web address.</source>
        <translation>アップデートアドレス %1 は有効な Web アドレスではありません。</translation>
    </message>
    <message>
        <source>The update address %1 must end with &quot;/&quot;.</source>
        <translation>アップデートアドレス %1 は「/」で終わる必要があります。</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation>アプリケーションは最新の状態です。</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check your internet connection and try again later.</source>
        <translation type="vanished">アップデートを確認できませんでした。インターネット接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update address is set up for this installation.</source>
        <translation>アップデートを確認できません。このインストールにはアップデートのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>アップデートを確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>New version details: 
</source>
        <translation>新しいバージョンの詳細: 
</translation>
    </message>
    <message>
        <source>Update: Vantor File Eraser </source>
        <translation>アップデート: Vantor File Eraser </translation>
    </message>
    <message>
        <source>New version details:&lt;br&gt;</source>
        <translation>新しいバージョンの詳細:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>UpdateWizard</name>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>アップデート </translation>
    </message>
    <message>
        <source>Check for Updates </source>
        <translation>アップデートを確認 </translation>
    </message>
    <message>
        <source>Click on &apos;Check for Updates&apos; below to check for new updates for </source>
        <translation>下の [アップデートを確認] をクリックすると、</translation>
    </message>
    <message>
        <source>Vantor File Eraser. An active internet connection is required.</source>
        <translation>Vantor File Eraser の新しいアップデートを確認します。インターネット接続が必要です。</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>確認する</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Your Application has all latest updates</source>
        <translation>お使いのアプリケーションは最新の状態です</translation>
    </message>
</context>
<context>
    <name>UserTempFolder</name>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation type="vanished">フォルダー %1 を使用できませんでした (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">フォルダー %1 は別のユーザーのものです</translation>
    </message>
</context>
<context>
    <name>VantorApp</name>
    <message>
        <source>The settings file could not be read because it is damaged. It was kept as &quot;%1&quot;; the program starts with its default settings.</source>
        <translation>設定ファイルが破損しているため読み込めませんでした。&quot;%1&quot; として保存しました。プログラムは既定の設定で起動します。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not a regular file. It was moved to &quot;%2&quot;; the program starts with its default settings.</source>
        <translation>設定ファイル &quot;%1&quot; は通常のファイルではありません。&quot;%2&quot; に移動しました。プログラムは既定の設定で起動します。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read and could not be moved aside. The program runs with its default settings and does not save them.</source>
        <translation>設定ファイル &quot;%1&quot; を読み込めず、別の名前で退避することもできませんでした。プログラムは既定の設定で動作し、設定を保存しません。</translation>
    </message>
    <message>
        <source>The settings file held a value out of range for &quot;%1&quot;. The default value is used instead.</source>
        <translation>設定ファイルの &quot;%1&quot; の値が範囲外でした。代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was left as it is, and no settings are saved over it. Until it can be read, or you choose an erasure method in Settings, nothing is erased.</source>
        <translation>設定ファイル &quot;%1&quot; を読み込めませんでした (%2)。ファイルはそのまま残され、設定はこのファイルに保存されません。ファイルを読み込めるようになるか、設定で消去アルゴリズムを選ぶまで、何も消去されません。</translation>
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
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>Erase files and folders that are sensitive but no more needed.</source>
        <translation>不要になった機密性の高いファイルやフォルダーを消去します。</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>Erase free space of selected volume.</source>
        <translation>選択したボリュームの空き領域を消去します。</translation>
    </message>
    <message>
        <source>Traces</source>
        <translation>痕跡</translation>
    </message>
    <message>
        <source>Erase traces to remove footprints.</source>
        <translation>痕跡を消去して足跡を消します。</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>View and download data erasure reports.</source>
        <translation>データ消去レポートを表示してダウンロードします。</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schedule erasure tasks.</source>
        <translation>消去タスクを予約します。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Connected to Vantor Cloud</source>
        <translation>Vantor Cloud に接続済み</translation>
    </message>
    <message>
        <source>Connect to Vantor Cloud</source>
        <translation>Vantor Cloud に接続</translation>
    </message>
    <message>
        <source>Update Vantor File Eraser</source>
        <translation>Vantor File Eraser をアップデート</translation>
    </message>
    <message>
        <source>About Vantor File Eraser</source>
        <translation>Vantor File Eraser について</translation>
    </message>
    <message>
        <source>Open Help Manual</source>
        <translation>ヘルプマニュアルを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit app?</source>
        <translation>アプリケーションを終了しますか？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">アップデート</translation>
    </message>
    <message>
        <source>Application has all latest updates.</source>
        <translation type="vanished">アプリケーションは最新の状態です。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>WipeNote</name>
    <message>
        <source>Only what belongs to &quot;%1&quot; was erased inside this file; the rest of it was kept.</source>
        <translation>このファイル内の &quot;%1&quot; に属するものだけが消去され、残りは保持されました。</translation>
    </message>
    <message>
        <source>it is in use by another program that is open (it holds the file or writes it back when it quits): close that program and erase it again</source>
        <translation>開いている別のプログラムが使用中です (ファイルを保持しているか、終了時に書き戻します)。そのプログラムを終了してから、もう一度消去してください</translation>
    </message>
    <message>
        <source>it is not the kind of file whose part was chosen (%1); it was left as it was</source>
        <translation>一部が選択された種類のファイルではありません (%1)。そのまま残されました</translation>
    </message>
    <message>
        <source>the rest of what it holds could not be kept in a new copy (%1); it was left as it was</source>
        <translation>残りの内容を新しいコピーに保持できませんでした (%1)。そのまま残されました</translation>
    </message>
    <message>
        <source>the link %1 on the way belongs to another user: it was not followed</source>
        <translation>経路上のリンク %1 は別のユーザーのものです。このリンクはたどりませんでした</translation>
    </message>
    <message>
        <source>the folder %1, which holds the link %2 on the way, may be changed by another user: the link was not followed</source>
        <translation>経路上のリンク %2 を含むフォルダー %1 は別のユーザーが変更できます。このリンクはたどりませんでした</translation>
    </message>
    <message>
        <source>a link on the way to %1 leads out of the user&apos;s own folders: it was not followed</source>
        <translation>%1 への経路上のリンクはユーザー自身のフォルダーの外を指しています。このリンクはたどりませんでした</translation>
    </message>
    <message>
        <source>Not erased: the volume %1 is no longer mounted; nothing was written in its place.</source>
        <translation>消去されていません: ボリューム %1 はもうマウントされていません。その代わりの場所には何も書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Not erased: the path changed after it was chosen (a folder on it was replaced or moved).</source>
        <translation>消去されませんでした: 選択後にパスが変更されました (パス上のフォルダーが置き換えられたか移動されました)。</translation>
    </message>
    <message>
        <source>Not erased: %1 has other names (hard links) outside the selection, which would lose their content too.</source>
        <translation>消去されませんでした: %1 には選択範囲外に別の名前 (ハードリンク) があり、それらの内容も失われます。</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 keeps earlier copies of the data in its unused space. Erase the unused space of that volume to finish.</source>
        <translation>上書きしましたが、%1 のファイルシステムは以前のデータのコピーを空き領域に残しています。完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Stopped: %1 was left in place, partly overwritten. Erase it again.</source>
        <translation>停止しました: %1 は一部が上書きされた状態でそのまま残されています。もう一度消去してください。</translation>
    </message>
    <message>
        <source>Not erased: %1 kept growing while it was erased and was left in place.</source>
        <translation>消去されませんでした: %1 は消去中に大きくなり続けたため、そのまま残されています。</translation>
    </message>
    <message>
        <source>Not erased: the folder %1 still holds entries.</source>
        <translation>消去されませんでした: フォルダー %1 にはまだ項目が残っています。</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps for the administrator could not be overwritten. Erase the unused space again with administrator rights.</source>
        <translation>ファイルシステムが管理者用に確保している空き領域 %1 を上書きできませんでした。管理者権限で空き領域をもう一度消去してください。</translation>
    </message>
    <message>
        <source>%1 of free space that the file system keeps back could not be overwritten.</source>
        <translation>ファイルシステムが確保している空き領域 %1 を上書きできませんでした。</translation>
    </message>
    <message>
        <source>Left in place, partly overwritten; erase again:</source>
        <translation>一部が上書きされた状態で残されています。もう一度消去してください:</translation>
    </message>
    <message>
        <source>Not erased: %1.</source>
        <translation>消去されていません: %1。</translation>
    </message>
    <message>
        <source>The log of the file system of %1, which may still hold names of deleted files, could not be written over.</source>
        <translation>%1 のファイルシステムのジャーナルを上書きできませんでした。削除されたファイルの名前が残っている可能性があります。</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 (a network or user-space file system) does not show whether the overwrite reached the stored data.</source>
        <translation>上書きしましたが、%1 のファイルシステム（ネットワークまたはユーザー空間のファイルシステム）では、上書きが保存されたデータに届いたかどうかを確認できません。</translation>
    </message>
    <message>
        <source>the system does not allow changing it (it may be marked immutable or append-only)</source>
        <translation>システムが変更を許可していません (変更不可または追記専用に設定されている可能性があります)</translation>
    </message>
    <message>
        <source>no permission to change it (it or its folder is read-only)</source>
        <translation>変更する権限がありません (項目またはそのフォルダーが読み取り専用です)</translation>
    </message>
    <message>
        <source>its volume is read-only</source>
        <translation>ボリュームが読み取り専用です</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>使用中です</translation>
    </message>
    <message>
        <source>its volume is full</source>
        <translation>ボリュームがいっぱいです</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>デバイスが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>Not erased: %1: %2.</source>
        <translation>消去されませんでした: %1: %2。</translation>
    </message>
    <message>
        <source>Not erased: the erasure method chosen for %1 is unknown; nothing was written.</source>
        <translation>消去されませんでした: %1 に選択された消去方式が不明です。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Not erased: %1 could not be erased completely.</source>
        <translation>消去されませんでした: %1 を完全には消去できませんでした。</translation>
    </message>
    <message>
        <source>Not erased: no permission to write on %1. Erase its unused space with administrator rights.</source>
        <translation>消去されていません: %1 に書き込む権限がありません。管理者権限で空き領域を消去してください。</translation>
    </message>
    <message>
        <source>%1 records of the file table of %2, which may still hold small deleted files and their names, could not be overwritten.</source>
        <translation>%2 のファイルテーブルのうち、削除された小さなファイルとその名前がまだ残っている可能性のある %1 個のレコードを上書きできませんでした。</translation>
    </message>
    <message>
        <source>The file table of %1, which may still hold small deleted files and their names, could not be read to check that it was overwritten.</source>
        <translation>削除された小さなファイルとその名前がまだ残っている可能性のある %1 のファイルテーブルを読み取れず、上書きされたことを確認できませんでした。</translation>
    </message>
    <message>
        <source>The folders on %1 may still list names of files deleted before in their unused entries, which no unused-space erasure reaches. Erasing such a folder, then the unused space again, removes them.</source>
        <translation>%1 のフォルダーの未使用エントリには、以前に削除されたファイルの名前がまだ残っている可能性があり、空き領域の消去では届きません。そのフォルダーを消去してから空き領域をもう一度消去すると、それらは消えます。</translation>
    </message>
    <message>
        <source>Overwritten, but another file or a snapshot on %1 shares these blocks and keeps the data. Nothing erased here reaches it: erase the other copies too, or delete the snapshot and then erase the unused space of that volume.</source>
        <translation>上書きしましたが、%1 上の別のファイルまたはスナップショットがこれらのブロックを共有しており、データが残っています。ここでの消去はそこまで届きません。他のコピーも消去するか、スナップショットを削除してからそのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Overwritten, but the journal of %1 keeps copies of the contents of files (data=journal). Erase the unused space of that volume to finish.</source>
        <translation>上書きしましたが、%1 のジャーナルにファイル内容のコピーが残っています (data=journal)。完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Overwritten in the overlay only: the original stays in its lower layer, at %1, and the overlay keeps its name to hide it. Nothing erased through the overlay reaches either: erase the original itself where it lies.</source>
        <translation>オーバーレイ内でのみ上書きしました。元のファイルは下位レイヤーの %1 に残り、オーバーレイはそれを隠すために名前を保持しています。オーバーレイを通した消去はどちらにも届きません。元のファイルをその場所で直接消去してください。</translation>
    </message>
    <message>
        <source>Overwritten in the overlay %1 only: the original may stay in a lower layer that the program cannot see.</source>
        <translation>オーバーレイ %1 内でのみ上書きしました。元のファイルは、このプログラムから見えない下位レイヤーに残っている可能性があります。</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in what its file system keeps (its journal or log, or the entries of its folders). Erase the unused space of that volume to finish.</source>
        <translation>%1 で消去したファイルとフォルダーの名前は、ファイルシステムが保持する領域 (ジャーナル、フォルダーのエントリ) にまだ読み取れる形で残っている可能性があります。完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1, which was left as it was.</source>
        <translation>消去されていません: %1 に達する前に処理が停止されたため、そのまま残されています。</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached %1 items, which were left as they were.</source>
        <translation>消去されていません: %1 個の項目に達する前に処理が停止されたため、それらはそのまま残されています。</translation>
    </message>
    <message>
        <source>Not erased: another file system or folder is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>消去されませんでした: %1 には別のファイルシステムまたはフォルダーがマウントされています。そこに見える内容は別の場所にあり、そのまま残されました。</translation>
    </message>
    <message>
        <source>Its contents were erased; the folder %1 stays, as the mount point of what is mounted there.</source>
        <translation>内容は消去されました。フォルダー %1 は、そこにマウントされているもののマウントポイントとして残ります。</translation>
    </message>
    <message>
        <source>%1 holds no data of its own: only its name was removed.</source>
        <translation>%1 は独自のデータを持ちません。名前だけが削除されました。</translation>
    </message>
    <message>
        <source>Overwritten, but its name could not be removed: %1 does not allow changes.</source>
        <translation>上書きされましたが、名前を削除できませんでした: %1 は変更を許可していません。</translation>
    </message>
    <message>
        <source>The program ended while erasing %1; it may be partly overwritten.</source>
        <translation>%1 の消去中にプログラムが終了しました。一部が上書きされている可能性があります。</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 kept the contents of this small file inside its inode, and its journal keeps copies of them. Erase the unused space of that volume with administrator rights to finish.</source>
        <translation>上書きしましたが、%1 のファイルシステムはこの小さなファイルの内容を inode 内に保持しており、そのジャーナルにコピーが残っています。完了するには、管理者権限でそのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>%1 free inodes of %2, which may still hold small deleted files and their attributes, could not be overwritten: the volume had no room left for the files that take them.</source>
        <translation>%2 の空き inode %1 個 (削除された小さなファイルとその属性が残っている可能性があります) を上書きできませんでした: それらを使うファイルのための空きがボリュームに残っていませんでした。</translation>
    </message>
    <message>
        <source>The file system of %1 compresses what is written, so the passes of the chosen method would never fill its unused space: it was filled with random data, which does not compress.</source>
        <translation>%1 のファイルシステムは書き込まれるデータを圧縮するため、選択した方式のパスでは空き領域を埋められません。圧縮されないランダムデータで埋めました。</translation>
    </message>
    <message>
        <source>Not erased: the file system of %1 compresses what is written, so the chosen method never filled its unused space. Erase it again with a method whose last pass writes random data.</source>
        <translation>消去されていません: %1 のファイルシステムは書き込まれるデータを圧縮するため、選択した方式では空き領域を埋められませんでした。最後のパスでランダムデータを書き込む方式でもう一度消去してください。</translation>
    </message>
    <message>
        <source>Not erased: %1 took more data than it holds without running full (its file system compresses or deduplicates what is written), so its unused space could not be overwritten.</source>
        <translation>消去されていません: %1 は容量を超えるデータを受け入れても満杯になりませんでした (ファイルシステムが書き込まれるデータを圧縮または重複排除しています)。そのため空き領域を上書きできませんでした。</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, now unused space. Erase the unused space of that volume to finish.</source>
        <translation>上書きしましたが、%1 のファイルシステムは、ファイルの拡張属性 (ダウンロード元のアドレスなど) を元の場所 (現在は空き領域) に残している可能性があります。完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Overwritten, but these extended attributes could not be erased and may still be read on its volume: %1.</source>
        <translation>上書きしましたが、次の拡張属性は消去できず、ボリューム上でまだ読み取れる可能性があります: %1。</translation>
    </message>
    <message>
        <source>Erase the unused space of that volume to finish.</source>
        <translation>完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>Overwritten, but the file system of %1 may keep the extended attributes of the file (such as the address it was downloaded from) where they lay, in the freed inode or blocks it keeps for itself, which no erasure of this program reaches.</source>
        <translation>上書きしましたが、%1 のファイルシステムは、ファイルの拡張属性 (ダウンロード元のアドレスなど) を元の場所 (解放された inode や、ファイルシステムが自身のために保持するブロック) に残している可能性があり、このプログラムのどの消去もそこには届きません。</translation>
    </message>
    <message>
        <source>Names of the files and folders erased on %1 may still be readable in its log, which an erasure of its unused space clears, and in the listings its small folders keep inside their inodes, which no erasure of this program reaches.</source>
        <translation>%1 で消去したファイルとフォルダーの名前は、ジャーナル (空き領域を消去すると消えます) と、小さなフォルダーが自身の inode 内に保持する一覧 (このプログラムのどの消去も届きません) に、まだ読み取れる形で残っている可能性があります。</translation>
    </message>
    <message>
        <source>it is a protected folder or lies in one</source>
        <translation>保護されたフォルダーであるか、その中にあります</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーが所有しています</translation>
    </message>
    <message>
        <source>it lies in a folder another user may change</source>
        <translation>別のユーザーが変更できるフォルダー内にあります</translation>
    </message>
    <message>
        <source>the task list is not the user&apos;s own or others may change it</source>
        <translation>タスクリストがユーザー自身のものではないか、他のユーザーが変更できます</translation>
    </message>
    <message>
        <source>the task list is missing: it was removed or moved after the task was scheduled. Schedule the task again</source>
        <translation>タスクリストがありません: タスクのスケジュール後に削除または移動されました。タスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>the task list could not be read (%1)</source>
        <translation>タスクリストを読み取れませんでした (%1)</translation>
    </message>
    <message>
        <source>the task list could not be read: it is damaged or is not a task list</source>
        <translation>タスクリストを読み取れませんでした: 破損しているか、タスクリストではありません</translation>
    </message>
    <message>
        <source>the task list is larger than %1 MB, the most a task list can hold. Schedule the task again with fewer items</source>
        <translation>タスクリストが %1 MB を超えています。これはタスクリストに保存できる上限です。項目を減らしてタスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>this entry is not a full path</source>
        <translation>この項目は完全なパスではありません</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2</source>
        <translation>%1 を作成できません: %2</translation>
    </message>
    <message>
        <source>there is no room for the records of this erasure in %1 (%2 bytes are needed: %3)</source>
        <translation>%1 にこの消去の記録を保存する空きがありません (%2 バイト必要です: %3)</translation>
    </message>
    <message>
        <source>the hand-off record %1 could not be written (%2)</source>
        <translation>引き渡しレコード %1 を書き込めませんでした (%2)</translation>
    </message>
    <message>
        <source>the hand-off record %1 was not there to be taken (another start of the program took or removed it)</source>
        <translation>引き渡しレコード %1 がありませんでした (プログラムの別の起動が取得または削除しました)</translation>
    </message>
    <message>
        <source>the program could not be started from %1</source>
        <translation>%1 からプログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>Not erased: the program ended before it reached this item.</source>
        <translation>消去されていません: この項目に達する前にプログラムが終了しました。</translation>
    </message>
    <message>
        <source>The program ended while erasing it, and at the next start %1 was not there, so it could not be checked: it may be partly overwritten.</source>
        <translation>この項目の消去中にプログラムが終了し、次回の起動時に %1 が見つからなかったため確認できませんでした。一部が上書きされている可能性があります。</translation>
    </message>
    <message>
        <source>Not erased: it was found during the erasure, and the data folder had no room to record it before it would be touched.</source>
        <translation>消去されていません: 消去中に見つかりましたが、処理する前に記録するための空きがデータ フォルダーにありませんでした。</translation>
    </message>
    <message>
        <source>Waiting for %1 to write the erasure to disk...</source>
        <translation>%1 が消去をディスクに書き込むのを待っています...</translation>
    </message>
    <message>
        <source>Clearing the freed file entries of %1...</source>
        <translation>%1 の解放されたファイル エントリを消去しています...</translation>
    </message>
    <message>
        <source>Not erased: another file is mounted at %1; what it shows lives elsewhere and was left as it was.</source>
        <translation>消去されませんでした: %1 には別のファイルがマウントされています。そこに見える内容は別の場所にあり、そのまま残されました。</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user and was left as it was.</source>
        <translation>消去されませんでした: %1 は別のユーザーのものであり、そのまま残されました。</translation>
    </message>
    <message>
        <source>Not erased: %1 belongs to another user, and the sticky bit of its folder lets only its owner remove it; it was left as it was.</source>
        <translation>消去されませんでした: %1 は別のユーザーのものであり、フォルダーのスティッキービットにより所有者しか削除できません。そのまま残されました。</translation>
    </message>
    <message>
        <source>%1 cannot be locked for this erasure</source>
        <translation>この消去のために %1 をロックできません</translation>
    </message>
    <message>
        <source>the task list is empty: nothing it named is left to erase. Schedule the task again</source>
        <translation>タスクリストが空です: 消去する項目が残っていません。タスクをもう一度スケジュールしてください</translation>
    </message>
    <message>
        <source>the folder %1 could not be used (%2)</source>
        <translation>フォルダー %1 を使用できませんでした (%2)</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user</source>
        <translation type="vanished">フォルダー %1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>Not erased: %1: %2. It was left in place, partly overwritten. Erase it again.</source>
        <translation>消去されませんでした: %1: %2。一部が上書きされた状態でそのまま残されています。もう一度消去してください。</translation>
    </message>
    <message>
        <source>Overwritten and removed, but the name of %1 could not be overwritten first: %2.</source>
        <translation>上書きして削除しましたが、%1 の名前を先に上書きできませんでした: %2。</translation>
    </message>
    <message>
        <source>Not erased: it could not be removed, nor get its own name back, and stays at %1: %2.</source>
        <translation>消去されませんでした: 削除も元の名前に戻すこともできず、%1 に残っています: %2。</translation>
    </message>
    <message>
        <source>Not erased: %1 fill files could not be removed from %2, and the volume has %3 free until they are. Remove that folder.</source>
        <translation>消去されませんでした: %1 個の埋め込みファイルを %2 から削除できませんでした。削除されるまで、ボリュームの空き容量は %3 です。そのフォルダーを削除してください。</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it (the folder may be full or read-only), so it was left as it was.</source>
        <translation type="vanished">消去されませんでした: 消去前に %1 を記録フォルダーに書き留められなかったため (フォルダーがいっぱいか読み取り専用の可能性があります)、そのまま残されています。</translation>
    </message>
    <message>
        <source>The space the file system of %1 keeps back was lowered for the erasure and could not be put back. The next erasure of its unused space puts it back.</source>
        <translation>%1 のファイルシステムが確保している領域は消去のために減らされ、元に戻せませんでした。次回その空き領域を消去すると元に戻ります。</translation>
    </message>
    <message>
        <source>its volume is full (this user&apos;s disk quota is used up)</source>
        <translation>ボリュームがいっぱいです (このユーザーのディスククォータを使い切りました)</translation>
    </message>
    <message>
        <source>the file size limit set for this program was reached</source>
        <translation>このプログラムに設定されたファイルサイズの上限に達しました</translation>
    </message>
    <message>
        <source>the system kept interrupting the call</source>
        <translation>システムが呼び出しを繰り返し中断しました</translation>
    </message>
    <message>
        <source>the system kept asking to try again later</source>
        <translation>システムが後で再試行するよう繰り返し求めました</translation>
    </message>
    <message>
        <source>the system refused to move the name</source>
        <translation>システムが名前の移動を拒否しました</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>while writing</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>while flushing it to the device</source>
        <translation>デバイスへの書き出し中</translation>
    </message>
    <message>
        <source>while reading it back</source>
        <translation>読み戻し中</translation>
    </message>
    <message>
        <source>while opening it</source>
        <translation>開く際</translation>
    </message>
    <message>
        <source>while checking its size</source>
        <translation>サイズの確認中</translation>
    </message>
    <message>
        <source>while renaming it</source>
        <translation>名前の変更中</translation>
    </message>
    <message>
        <source>while removing it</source>
        <translation>削除中</translation>
    </message>
    <message>
        <source>while emptying it</source>
        <translation>空にする際</translation>
    </message>
    <message>
        <source>what was read back differed from what was written (the device did not keep it)</source>
        <translation>読み戻した内容が書き込んだ内容と異なりました (デバイスが保持しませんでした)</translation>
    </message>
    <message>
        <source>Not erased: %1 lies too deep for the open-file limit: the program had %2 files open and may have at most %3 open at once. Raise that limit and erase it again.</source>
        <translation>消去されませんでした: %1 は開けるファイル数の上限に対して深すぎます。プログラムは %2 個のファイルを開いており、同時に開けるのは最大 %3 個です。その上限を上げて、もう一度消去してください。</translation>
    </message>
    <message>
        <source>Not erased: the run could not note %1 in its records folder before erasing it: %2. It was left as it was.</source>
        <translation>消去されませんでした: 消去前に %1 を記録フォルダーに書き留められませんでした: %2。そのまま残されています。</translation>
    </message>
    <message>
        <source>Not erased: the program ended while erasing it, and %1 was then moved or removed by someone else. It may be partly overwritten, and its data may survive where it went. Erase it there again.</source>
        <translation>消去されていません: 消去中にプログラムが終了し、その後 %1 が他の誰かによって移動または削除されました。一部が上書きされている可能性があり、移動先にデータが残っている可能性があります。移動先で再度消去してください。</translation>
    </message>
    <message>
        <source>Not erased: %1 was overwritten and emptied, but its name could not be removed: %2.</source>
        <translation>消去されていません: %1 は上書きされ空にされましたが、名前を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Not erased: the process was stopped before it reached the folder %1 itself; %2 of the items in it were erased and %3 were left.</source>
        <translation>消去されていません: フォルダー %1 自体に到達する前に処理が停止されました。中の項目のうち %2 件が消去され、%3 件が残りました。</translation>
    </message>
    <message>
        <source>Overwritten, but earlier values of these extended attributes may still be read where the file system of its volume keeps copies of what it changed (its journal or log, the unused part of the file&apos;s inode, or a data cluster): %1. Erase the unused space of that volume to finish.</source>
        <translation>上書きされましたが、これらの拡張属性の以前の値は、そのボリュームのファイルシステムが変更内容のコピーを保持する場所 (ジャーナル、ファイルの inode の未使用部分、またはデータクラスター) でまだ読み取れる可能性があります: %1。完了するには、そのボリュームの空き領域を消去してください。</translation>
    </message>
    <message>
        <source>the name %1, where this user&apos;s own folder must be, is taken by the user %2. Ask the administrator to remove what stands there</source>
        <translation>このユーザー自身のフォルダーがあるべき名前 %1 は、ユーザー %2 に使われています。そこにあるものを削除するよう管理者に依頼してください</translation>
    </message>
    <message>
        <source>the settings file %1 could not be read (%2), so the erasure method chosen there is not known</source>
        <translation>設定ファイル %1 を読み込めませんでした (%2)。そのため、そこで選ばれた消去アルゴリズムがわかりません</translation>
    </message>
</context>
<context>
    <name>WipingWizard</name>
    <message>
        <source>Restart</source>
        <translation type="vanished">再起動</translation>
    </message>
    <message>
        <source>Erasing In Progress </source>
        <translation>消去中 </translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erasing In Progress</source>
        <translation>消去中</translation>
    </message>
    <message>
        <source>Erasing Traces</source>
        <translation>痕跡を消去中</translation>
    </message>
    <message>
        <source>Erasing Free space</source>
        <translation>空き領域を消去中</translation>
    </message>
    <message>
        <source>Erasing File &amp; Folder</source>
        <translation>ファイルとフォルダーを消去中</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>スケジュール消去</translation>
    </message>
    <message>
        <source>Stop Process</source>
        <translation>処理の停止</translation>
    </message>
    <message>
        <source>Do you want to stop the current process?</source>
        <translation>現在の処理を停止しますか？</translation>
    </message>
    <message>
        <source>The selected volume is no longer available. Nothing was erased.</source>
        <translation>選択したボリュームは利用できなくなりました。何も消去されていません。</translation>
    </message>
    <message>
        <source>The erasure could not be started. Nothing was erased.</source>
        <translation>消去を開始できませんでした。何も消去されていません。</translation>
    </message>
    <message>
        <source>Erasure Failed</source>
        <translation>消去に失敗しました</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>処理が中止されました</translation>
    </message>
    <message>
        <source>The erasure process was stopped. Items not erased yet were left as they were.</source>
        <translation>消去処理を停止しました。まだ消去されていない項目はそのまま残っています。</translation>
    </message>
    <message>
        <source>Process to erase traces completed.
Restart system to allow changes to take effect.</source>
        <translation>痕跡の消去が完了しました。
変更を有効にするにはシステムを再起動してください。</translation>
    </message>
    <message>
        <source>Erasure process for free space of selected volume completed.</source>
        <translation>選択したボリュームの空き領域の消去が完了しました。</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed.</source>
        <translation>選択したファイルとフォルダーの消去が完了しました。</translation>
    </message>
    <message>
        <source>Erasure Complete</source>
        <translation>消去完了</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>パス: </translation>
    </message>
    <message>
        <source>Erasure Records</source>
        <translation>消去記録</translation>
    </message>
    <message>
        <source>The erasure process ended, but some items could not be erased. The summary shows which.</source>
        <translation>消去処理は終了しましたが、一部の項目を消去できませんでした。どの項目かは概要に表示されます。</translation>
    </message>
    <message>
        <source>Erasure process for selected files &amp; folders completed, with a note:</source>
        <translation>選択したファイルとフォルダーの消去が完了しました。注意事項があります:</translation>
    </message>
    <message>
        <source>Contacting Vantor Cloud...</source>
        <translation>Vantor Cloud に接続しています...</translation>
    </message>
    <message>
        <source>The records of this erasure cannot be kept: %1. Nothing was erased. Free some space in the data folder and start the erasure again.</source>
        <translation>この消去の記録を保存できません: %1。何も消去されていません。データフォルダーの空き容量を増やしてから、もう一度消去を開始してください。</translation>
    </message>
    <message>
        <source>Vantor Cloud</source>
        <translation>Vantor クラウド</translation>
    </message>
    <message>
        <source>Not every record of erasure run %1 reached Vantor cloud. Upload it from the Reports page to send the rest.</source>
        <translation>消去 %1 の記録の一部が Vantor クラウドに届きませんでした。残りを送信するには、レポートページからアップロードしてください。</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Another erasure is running (a scheduled erasure, or the program started again). Nothing was erased. Wait until it has ended, then erase again.</source>
        <translation>別の消去が実行中です (スケジュールされた消去、またはもう一度起動されたプログラム)。何も消去されていません。終了するまで待ってから、もう一度消去してください。</translation>
    </message>
    <message>
        <source>Vantor cloud gave this erasure the number %1, which an earlier erasure on this computer already has. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor クラウドはこの消去に番号 %1 を割り当てましたが、この番号はこのコンピューター上の以前の消去がすでに使用しています。この消去は %2 として記録され、送信されていません。レポートページからアップロードしてください。</translation>
    </message>
    <message>
        <source>The erasure process ended, but not every record of it could be stored: the Reports page lacks some of its items.</source>
        <translation>消去処理は終了しましたが、一部の記録を保存できませんでした。レポートページに一部の項目が表示されません。</translation>
    </message>
    <message>
        <source>Vantor cloud took this erasure but did not give it a number this program can use. It answered: %1. The erasure is recorded as %2 and was not sent; upload it from the Reports page.</source>
        <translation>Vantor クラウドはこの消去を受け付けましたが、このプログラムで使用できる番号を付けませんでした。応答: %1。消去は %2 として記録され、送信されていません。レポートページからアップロードしてください。</translation>
    </message>
</context>
<context>
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation type="vanished">フォーム</translation>
    </message>
    <message>
        <source>Connect to Cloud</source>
        <translation>クラウドに接続</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ユーザーID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効なURL</translation>
    </message>
    <message>
        <source>You have entered an invalid web URL. Failed to connect to Cloud.</source>
        <translation>無効なWeb URLが入力されました。クラウドに接続できませんでした。</translation>
    </message>
    <message>
        <source>Connect to cloud</source>
        <translation>クラウドに接続</translation>
    </message>
    <message>
        <source>You have successfully logged in to your cloud account</source>
        <translation>クラウドアカウントに正常にログインしました</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>接続できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to logout of your cloud account?</source>
        <translation>クラウドアカウントからログアウトしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter your user ID and password to log in.</source>
        <translation>ログインするには、ユーザーIDとパスワードを入力してください。</translation>
    </message>
</context>
<context>
    <name>macapplication</name>
    <message>
        <source>Apple Menu</source>
        <translation>アップルメニュー</translation>
    </message>
    <message>
        <source>Disk Utility</source>
        <translation>ディスクユーティリティ</translation>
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
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Apple Notes</source>
        <translation>Apple メモ</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Recent Items</source>
        <translation>最近の項目</translation>
    </message>
    <message>
        <source>Recent Disk Image</source>
        <translation>最近のディスクイメージ</translation>
    </message>
    <message>
        <source>Recent Folder/Server</source>
        <translation>最近使用したフォルダー/サーバー</translation>
    </message>
    <message>
        <source>Recent Database</source>
        <translation>最近のデータベース</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近のファイル</translation>
    </message>
    <message>
        <source>Recent Item</source>
        <translation>最近のアイテム</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>最近の変換</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>キャッシュファイル</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>最近使用したフォルダー</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>キャッシュファイル</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>キャッシュされたサムネイル</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Document Viewer</source>
        <translation>ドキュメントビューアー</translation>
    </message>
</context>
<context>
    <name>reportview</name>
    <message>
        <source>Traces</source>
        <translation>痕跡</translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation>空き領域</translation>
    </message>
    <message>
        <source>File &amp; Folders</source>
        <translation>ファイルとフォルダー</translation>
    </message>
    <message>
        <source>Schedule Erasure</source>
        <translation>スケジュール消去</translation>
    </message>
    <message>
        <source>Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.</source>
        <translation>消去レポートを同期できませんでした。アプリを Vantor クラウドアカウントに接続してから再度同期してください。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Erase File Folders</source>
        <translation>ファイルとフォルダーの消去</translation>
    </message>
    <message>
        <source>Erase Traces</source>
        <translation>痕跡の消去</translation>
    </message>
    <message>
        <source>Erase Free Space</source>
        <translation>空き領域の消去</translation>
    </message>
    <message>
        <source>Report ID</source>
        <translation>レポート ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Total Files</source>
        <translation>合計ファイル</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>処理状況</translation>
    </message>
    <message>
        <source>Vantor File Eraser</source>
        <translation>Vantor File Eraser</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tamper Proof erasure reports are listed below. You can choose date range or erasure type to find erasure reports.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;改ざん防止の消去レポートが以下に表示されます。期間または消去の種類を選んでレポートを探せます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click the preview &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プレビュー&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select &amp;amp; Save the report in desired format. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;レポートを選択し、希望の形式で保存します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;icon to view the report in a new window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アイコンをクリックすると新しいウィンドウでレポートを表示します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  From</source>
        <translation>  開始</translation>
    </message>
    <message>
        <source>  To</source>
        <translation>  終了</translation>
    </message>
    <message>
        <source>Search report</source>
        <translation type="vanished">レポートを検索</translation>
    </message>
    <message>
        <source>Report Settings</source>
        <translation>レポート設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Preview Report</source>
        <translation>レポートのプレビュー</translation>
    </message>
    <message>
        <source>Upload report</source>
        <translation type="vanished">レポートをアップロード</translation>
    </message>
    <message>
        <source>The report preview could not be created.</source>
        <translation>レポートのプレビューを作成できませんでした。</translation>
    </message>
    <message>
        <source>The report preview was saved as %1, but no program could open it.</source>
        <translation>レポートのプレビューは %1 に保存されましたが、開けるプログラムがありませんでした。</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>You need to select report to save.</source>
        <translation>保存するレポートを選択してください。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="vanished">プレビュー</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Upload Report</source>
        <translation>レポートをアップロード</translation>
    </message>
    <message>
        <source>Erasure report already synced with Vantor cloud.</source>
        <translation>消去レポートは既に Vantor クラウドと同期されています。</translation>
    </message>
    <message>
        <source>Erasure report successfully synced with Vantor cloud.</source>
        <translation>消去レポートを Vantor クラウドと同期しました。</translation>
    </message>
    <message>
        <source>Search Report</source>
        <translation>レポートを検索</translation>
    </message>
    <message>
        <source>Synced with Vantor cloud.</source>
        <translation>Vantor クラウドと同期済みです。</translation>
    </message>
    <message>
        <source>Not fully sent to Vantor cloud: click to upload it.</source>
        <translation>Vantor クラウドへの送信が完了していません: クリックしてアップロードします。</translation>
    </message>
    <message>
        <source>The records of this erasure are still being sent to Vantor cloud. Upload it once they are sent, if the list then offers it.</source>
        <translation>この消去の記録はまだ Vantor クラウドに送信中です。送信が終わった後、一覧にまだ表示される場合にアップロードしてください。</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it (HTTP status %1).</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドが受け付けませんでした (HTTP ステータス %1)。</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not accept it. It answered: %1</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドが受け付けませんでした。応答: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not answer. Try again later.</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドから応答がありませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud could not be reached. Check the internet connection and try again.</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Records sent before without an answer were not sent again, so that none reaches Vantor cloud twice: %1.</source>
        <translation>以前に送信して応答のなかった記録は、Vantor クラウドに二重に届かないよう再送信しませんでした: %1 件。</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud gave it the number %1, which an earlier erasure on this computer already has. The erasure keeps its own number and was not sent.</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドが付けた番号 %1 は、このコンピューター上の以前の消去が既に使用しています。消去は独自の番号のままで、送信されていません。</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: Vantor cloud did not give it a number this program can use. It answered: %1</source>
        <translation>消去レポートを同期できませんでした: Vantor クラウドはこのプログラムで使用できる番号を付けませんでした。応答: %1</translation>
    </message>
    <message>
        <source>Failed to sync erasure report: the erasure records on this computer could not be changed. Try again later.</source>
        <translation>消去レポートを同期できませんでした: このコンピューター上の消去記録を変更できませんでした。後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>systemtraces</name>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Cups Logs</source>
        <translation>CUPS ログ</translation>
    </message>
    <message>
        <source>Install Logs</source>
        <translation>インストールログ</translation>
    </message>
    <message>
        <source>Mail Logs</source>
        <translation>メールログ</translation>
    </message>
    <message>
        <source>PPP Logs</source>
        <translation>PPPログ</translation>
    </message>
    <message>
        <source>All System Caches</source>
        <translation>すべてのシステムキャッシュ</translation>
    </message>
    <message>
        <source>Web Sharing Logs</source>
        <translation>ウェブ共有ログ</translation>
    </message>
    <message>
        <source>Diagnostic Messages (Syslogs)</source>
        <translation>診断メッセージ（シスログ）</translation>
    </message>
    <message>
        <source>FSCK Logs</source>
        <translation>FSCKログ</translation>
    </message>
    <message>
        <source>Bash History</source>
        <translation>Bash 履歴</translation>
    </message>
    <message>
        <source>Disk Utility Logs</source>
        <translation>ディスクユーティリティログ</translation>
    </message>
    <message>
        <source>Saved Application State</source>
        <translation>保存されたアプリケーションの状態</translation>
    </message>
    <message>
        <source>Diagnostic Reports</source>
        <translation>診断レポート</translation>
    </message>
    <message>
        <source>Apple System Logs</source>
        <translation>Apple システムログ</translation>
    </message>
    <message>
        <source>Google Drive Logs</source>
        <translation>Google ドライブログ</translation>
    </message>
    <message>
        <source>Flash Player Install Manager Logs</source>
        <translation>Flash Player インストールマネージャーログ</translation>
    </message>
    <message>
        <source>Sync Service Logs</source>
        <translation>同期サービスログ</translation>
    </message>
    <message>
        <source>LKDC Setup Logs</source>
        <translation>LKDC セットアップログ</translation>
    </message>
    <message>
        <source>iOS Simulator Logs</source>
        <translation>iOSシミュレータログ</translation>
    </message>
</context>
<context>
    <name>SharedTraces</name>
    <message>
        <source>With the cookies go the data the sites stored beside them (Local Storage, Service Worker, File System): they cannot be erased apart from each other.</source>
        <translation>クッキーと一緒に、サイトがその横に保存したデータ (Local Storage、Service Worker、File System) も消去されます。これらは別々に消去できません。</translation>
    </message>
    <message>
        <source>Shares one file with &quot;%1&quot;: the two are ticked and erased together.</source>
        <translation>&quot;%1&quot; と 1 つのファイルを共有しています。この 2 つは一緒にチェックされ、一緒に消去されます。</translation>
    </message>
</context>
</TS>
