#pragma once

#include <QString>

namespace toolbar::savesystem::interfaces {

// A save or load of a notes file that did not happen, for the teacher to be told.
struct NotesFailure
{
    enum class Kind {
        SaveFailed,     // the files on disk keep what they held
        SaveNotStarted, // there is no folder to save notes into
        LoadFailed,     // the notes file is damaged, refused or past its bound
        LoadNotStarted, // there is no folder to load notes from
    };
    Kind kind = Kind::SaveFailed;
    QString name;  // the notes book's name
};

} // namespace toolbar::savesystem::interfaces
