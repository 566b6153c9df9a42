#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class QUrl;

// File names are bytes; the program carries them as text. Under a UTF-8
// locale Qt turns every byte that is not valid UTF-8 into U+FFFD, so two
// different names ("top\xff" and "top" + U+FFFD) became one text, and the
// folder listings left such names out altogether. These functions keep the
// way from bytes to text and back exact.
namespace FileNames {

// Makes the locale's conversion of names exact for the whole process: a byte
// that is not part of valid UTF-8 becomes a character of its own (from a
// private-use range no real name uses in practice) and turns back into the
// same byte. Valid UTF-8 reads as before. Only under a UTF-8 locale; call it
// once, early (it may be called again).
void useExactNames();

// The text of a name given as bytes, and whether that text turns back into
// exactly those bytes (false when the name cannot be carried as text).
bool decode(const QByteArray& bytes, QString* text);

// QFile::encodeName and QFile::decodeName for names met by the thousand (a
// folder walk, a worker going through a long job list): a name of plain
// ASCII, which every locale that reads names as UTF-8 turns into the same
// bytes, is converted directly instead of through the locale's converter.
// Anything else goes the locale's way, so the result is always the same.
QByteArray encode(QStringView text);
// The same into out, which keeps its room for the next name when no one shares it.
void encodeInto(QStringView text, QByteArray& out);
// Appends the text of the name `bytes` (length bytes) to out.
void appendDecoded(QString& out, const char* bytes, int length);

// The local path a file URL names, made from the URL's bytes (a dropped
// "file:///a/top%FF" is the folder "top\xff", never "top" + U+FFFD). Empty
// when the URL is no local file or its name cannot be carried exactly.
QString localPath(const QUrl& url);

// A name (or a path, or a text that holds one) as every display of it shows
// it: what would be invisible or would change how the rest reads is written
// out instead. A byte that is not valid UTF-8 reads "\xFF"; a control
// character reads "\n", "\r", "\t" or "\x1B" (C0 and DEL) or "<U+0085>"
// (C1), so a message naming it never breaks its own line; a bidirectional
// control (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) reads
// "<U+202E>", so "rlo" U+202E "txt.exe" is never drawn as "rloexe.txt".
// Everything else is left as it is. Only for showing: stored records, files
// and the names handed to the system keep the true name.
QString shown(const QString& name);

} // namespace FileNames
