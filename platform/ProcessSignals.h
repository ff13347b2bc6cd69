#pragma once

// How the process takes what the system signals to it.
namespace platform::ProcessSignals {

// A write beyond the file-size limit then fails with EFBIG, which the writer reports like
// any other failed write, instead of ending the process with the file half written.
void failWritesPastFileSizeLimit();

}  // namespace platform::ProcessSignals
