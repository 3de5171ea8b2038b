#pragma once
// The results of saving a project and of putting back the user key storages held for unsaved
// edits. One type each for the store that does the work and the project session that runs it as
// an operation: the session passes the store's result through and adds only Busy (another
// operation of the session runs), which the store never gives.

// Saving the project's configuration: settings.cfg and local.cfg.
enum class tSaveResult
{
    Saved,         // written; a configuration taken as defaults at opening counts as replaced (and in
                   // the session the saved state is the one a discard returns to, Settings.Backup)
    WriteFailed,   // the previous files stay intact, ConfigDamaged stays set
    NoSettingsKey, // the settings key storage cannot be used; nothing written, never plain text
    Locked,        // another program holds the project's write lock; nothing written
    ChangedOnDisk, // another program changed the files since they were read; nothing written
    Unencodable,   // a value holds a character the configuration text cannot hold; nothing written
    NoProject,
    Busy // the session only
};

// Putting back the user key storages changed by edits since the last save.
enum class tHeldStoragesResult
{
    Restored,    // every storage asked for is back as the project was last saved; none is held any more
    NothingHeld, // none was changed since the last save
    WriteFailed, // a storage could not be written back; it stays held (the others are back)
    NoProject,
    Busy // the session only
};
