<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
    <name>connecttocloud</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>クラウドアカウントからログアウトしてもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>LicenseAgreement</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>ダイアログ</translation>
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
    <name>QObject</name>
    <message>
        <source>Application Traces</source>
        <translation>アプリケーションの</translation>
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
        <translation>閲覧アクティビティ</translation>
    </message>
    <message>
        <source>System Traces</source>
        <translation>システムトレース</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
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
        <translation>最近のコンバージョン</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Notes</comment>
        <translation>ファイルをキャッシュする</translation>
    </message>
    <message>
        <source>Recent Used Folder</source>
        <translation>最近使用したフォルダー</translation>
    </message>
    <message>
        <source>Caches Files</source>
        <comment>Photos</comment>
        <translation>ファイルをキャッシュする</translation>
    </message>
    <message>
        <source>Cached Thumbnail</source>
        <translation>キャッシュされたサムネイル</translation>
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
        <translation>Apple システムログ </translation>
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
</TS>
