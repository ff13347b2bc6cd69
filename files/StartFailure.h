#pragma once

#include <string>

namespace files {

// What did not happen when an outside program was to start or open something, and why. Passed up
// as it is and put into the player's words only by FailureText.
struct StartFailure {
    enum class Kind {
        ProgramNotStarted,  // `target` is the program
        FileNotOpened,      // `target` is a file the opener was given
        AddressNotOpened,   // ... an address of the web
        NoTextEditor,       // there is no editor to start at all
    };
    enum class Cause {
        Untold,          // nothing more is known
        Missing,         // the program's file is not there
        NotExecutable,   // ... may not be run
        NotOnPath,       // a program named without a folder is on no folder of the PATH
        NotStarted,      // the system refused for a reason of its own
        TargetMissing,   // the opener found no file to open
        NoProgramForIt,  // ... found no program that opens it
        OpenFailed,      // ... started one that did not open it
        ExitStatus,      // ... exited with `code`, a status of no known meaning
        Crashed,         // ... was ended by the signal `code`
    };

    Kind kind = Kind::ProgramNotStarted;
    std::string target;  // UTF-8
    Cause cause = Cause::Untold;
    // The opener that was to open the file or address, named where the cause is about it.
    std::string opener;
    int code = 0;
};

}  // namespace files
