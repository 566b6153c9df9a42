#pragma once

#include <QString>

// A records database SQLite cannot read is of no use to anyone: every run's
// rows would go to the journal for ever, and the reports would stay empty.
// At a start it is set aside under a new name (never deleted: what it still
// holds may be read back with SQLite's own tools), a new database takes its
// place, and the rows kept in the journal meanwhile are written into that.
namespace DamagedRecords {

// Why a database was set aside.
enum class Reason { None, NotADatabase, Damaged };

// Looks at the database as a start finds it and sets it aside when SQLite
// cannot open or check it. The full check reads the whole file, so it is
// made only where there is a sign of damage: the file does not open as a
// database, its length is not the one its header gives, or rows wait in the
// journal (the database refused them). Returns the path it was kept as,
// empty when it was kept in place.
QString setAsideIfDamaged(Reason* reason = nullptr);

// The message for the user about the last database set aside, in the
// language of the interface; empty when there is none or it was taken.
// Given once: taking it clears it.
QString takeNotice();

} // namespace DamagedRecords
