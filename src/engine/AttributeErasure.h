#pragma once

#include "engine/WipeIo.h"
#include "engine/XfsAttributeCover.h"

#include <QByteArrayList>

// The extended attributes of a file being erased: what programs noted about
// it (the address it was downloaded from, a comment) goes with it.
//
// Overwrites the value of every extended attribute of the open file that
// this process may change with random bytes of its length, then removes
// them all; gives the names of those that stay or could not be
// overwritten. *placeNote: the note that says where their old places may
// still keep them (NoteNone when nowhere). *valued: the names whose earlier
// values may stay where the file system keeps copies. On XFS the values are
// covered through `cover`, and the file is then to stay open until the
// change is written home (*hold true: XfsAttributeCover::hold).
QByteArrayList eraseAttributes(int fd, XfsAttributeCover& cover, WipeRandom& rng, int* placeNote, bool* hold,
                               QByteArrayList* valued);
