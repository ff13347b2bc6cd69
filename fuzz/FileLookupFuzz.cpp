#include "files/FileLookup.h"
#include "files/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "TempDir.h"

namespace {

// A folder of word lists whose names differ in case and accents, made once per process.
const std::filesystem::path& folder()
{
    static const test::TempDir directory("fuzz-lookup", test::TempDir::inMemoryWherePossible());
    static const bool filled = [] {
        for (const char* name :
             {"Jmena.tlv", "jmena.TLV", "Zv\u00ED\u0159ata.tlv", "\u0160KOLA.tlv", "x.txt"}) {
            std::ofstream(directory.path()
                          / std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name))));
        }
        return true;
    }();
    (void)filled;
    return directory.path();
}

}  // namespace

// Folding is stable and case-blind equality is an equivalence; a name resolves inside the
// folder and to a listed file only when the two names are equal without regard to case.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto name = files::Utf8::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!name) {
        return 0;
    }
    for (const char32_t c : *name) {
        const char32_t folded = files::FileLookup::fold(c);
        if (files::FileLookup::fold(folded) != folded) {
            std::abort();
        }
    }
    if (!files::FileLookup::equalIgnoringCase(*name, *name)) {
        std::abort();
    }
    if (name->find(U'/') != std::u32string::npos || name->find(U'\0') != std::u32string::npos) {
        return 0;  // not a bare file name
    }
    const auto resolved = files::FileLookup::resolve(folder(), *name);
    if (resolved.parent_path() != folder()) {
        std::abort();
    }
    const auto picked
        = files::Utf8::decode(reinterpret_cast<const char*>(resolved.filename().u8string().c_str()));
    if (!picked || !files::FileLookup::equalIgnoringCase(*picked, *name)) {
        std::abort();
    }
    return 0;
}
