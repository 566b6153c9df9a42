#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary installation root and home folder for one test executable:
// VANTOR_ROOT and HOME point into it, so nothing outside it is ever touched.
// The data and configuration folders follow HOME: XDG_DATA_HOME and
// XDG_CONFIG_HOME are unset while it lives.
class TestRoot
{
public:
    // Where the folder lies: in the test's temporary folder (TMPDIR, inside
    // the build), or in a short one of its own below /tmp for paths that must
    // stay short whatever the checkout's (socket addresses, cron lines).
    enum Place { InTestTemp, Short };
    explicit TestRoot(Place place = InTestTemp);
    ~TestRoot();

    bool isValid() const { return m_dir.isValid(); }
    // The temporary folder holding both the root and the home folder.
    QString base() const { return m_dir.path(); }
    // The installation root (VANTOR_ROOT).
    QString root() const { return m_dir.path() + QStringLiteral("/root"); }
    // The home folder (HOME).
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // The user's data folder with the default base folders, and a path in it.
    QString data(const QString& relative = QString()) const
    {
        return home() + QStringLiteral("/.local/share/VantorFileEraser") + relative;
    }
    // The root-prefixed form of an absolute path.
    QString path(const QString& absolutePath) const { return root() + absolutePath; }

    // Writes a file (creating its folders); returns false on any error.
    static bool writeFile(const QString& path, const QByteArray& data);
    static QByteArray readFile(const QString& path);
    // Writes `size` bytes to a file named by its bytes (creating its folders),
    // for names Qt's own conversion may not carry; false on any error.
    static bool writeBytesFile(const QByteArray& nativePath, int size);
    // Removes a tree however deep, through descriptors (one folder open at a
    // time, so neither the depth nor the length of its paths matters), after
    // detaching what is mounted below it; entries made read-only, unreadable,
    // immutable or append-only go too. False when something stayed.
    static bool removeTree(const QString& path);
    // A path as the kernel's mount table writes it: blanks, tabs, newlines
    // and backslashes as octal escapes, so a fixture's table reads like the
    // real one wherever the test's folder lies.
    static QByteArray mountTableField(const QString& path);
    // Gives the file or folder an access list in the kernel's form: its
    // owner, its group and every user keep the rights of its mode, beside one
    // named user (tag 0x02) or group (0x08) with the rights given, and the
    // mask. errno says why when it is not taken.
    static bool setAccessList(const QString& path, quint16 tag, quint32 id, quint16 rights, quint16 mask);

private:
    QTemporaryDir m_dir;
    QByteArray m_oldRoot, m_oldHome, m_oldData, m_oldConfig;
};

// Runs a python3 snippet with the arguments; returns its exit status (-1 when python is missing).
int runPython(const QString& code, const QStringList& args, QByteArray* output = nullptr);
