#include "files/Questionnaire.h"

#include "files/TextFile.h"
#include "platform/FileSystem.h"

#include <fstream>

namespace files {

namespace {

// Each line of the form with the blank lines after it: room for the player's answers, their
// counts belong to the form's layout. The third line ends with the maker's address.
struct FormLine {
    std::u32string_view text;
    int blanksAfter;
};

constexpr FormLine kForm[] = {
    {U" Talvenka - dotazník", 1},
    {U" Prosím vyplňte tento dotazník a zašlete ho na e-mail ", 1},
    {U" Pokud se Vám nechce, nemusíte vyplňovat to, co se Vám nelíbí.", 0},
    {U" Dotazník můžete zaslat jako anonym.", 1},
    {U" 1.) Osobní údaje", 0},
    {U" Jméno:", 0},
    {U" Věk:", 0},
    {U" Pohlaví (mužské, ženské) není-li vyplněno jméno:", 0},
    {U" Adresa:", 5},
    {U" E -mail:", 0},
    {U" WWW stránky:", 0},
    {U" ICQ:", 2},
    {U" 2.) Jak se vám líbí tento program ?", 0},
    {U" a) Sajrajt přebytečnej", 0},
    {U" b) Je na nic", 0},
    {U" c) Ujde to", 0},
    {U" d) Dobrý", 0},
    {U" e) Dost dobrý", 0},
    {U" f) Velmi zajímavý program", 0},
    {U" g) Super, jsem nadšen", 0},
    {U" h) Jsem maximálně spokojen, není skoro co měnit", 0},
    {U"    stačí jen doplňovat databázi.", 0},
    {U" i) Něco jiného (vyplňte):", 2},
    {U" 3.) Myslíte si, že by autor měl chtít za používání programu nějaký poplatek ?", 0},
    {U" a) Ano", 0},
    {U" b) Ne", 1},
    {U" Pokud ANO, tak začněte šetřit.", 2},
    {U" 4.) Používáte český software. Pokud ano, tak jaký  (ve velké většině) ?", 0},
    {U" a) ANO", 0},
    {U" - Komerční", 0},
    {U" - Freeware", 0},
    {U" - Shareware", 0},
    {U" - Public Domain", 0},
    {U" b) NE", 2},
    {U" 5.) Pokud používáte český software, sestavte žebříček Vámi nejčastěji používaného", 0},
    {U" softwaru.", 2},
    {U" 6.) Sestavte žebříček Vámi nejpoužívanějších volně šiřitelných programů ze zahraničí.", 2},
    {U" 7.) Platíte často registrační poplatky za SHAREWARE, pokud ho používáte ?", 2},
    {U" 8.) Pokud máte nějaké nápady jak hru Talvenka vylepšit, napište mi o nich: (klidně se "
     U"rozepiště).",
     2},
    {U" 9.) Pokud se Vám něco na programu nelíbí, napiště mi o tom. (klidně se rozepiště)", 2},
    {U" 10.) Myslíte si, že má u nás cenu tvořit SHAREWARE a ostatní komerční software ?", 0},
    {U" a) ANO", 0},
    {U" b) NE", 2},
    // The form has no question 11; the numbers of the rest stay as players know them.
    {U" 12.) Pokud jste se u některého SHAREWARE programu registrovali, napiště mi jeho název:", 2},
    {U" 13.) Vlastníte nějakou českou komerční hru ? (napiště její název)", 2},
    {U" 14.) Jaký vlastníte počítač ? (klidně se rozepište)", 2},
    {U" 15.) Jak dlouho máte počítač ?", 2},
    {U" 16.) Udělal program Talvenka někdy nějakou chybu ?", 0},
    {U" a) ANO", 0},
    {U" b) NE", 1},
    {U" Pokud ano, tak mi o ní napište:", 1},
    {U" 17.) Nejoblíbenější TV seriál ?", 2},
    {U" 18.) Kde jste přišel ke hře Talvenka ?", 2},
    {U" 19.) Jakou vlastníte verzi hry ?", 2},
    {U" Pokud chcete ještě něco dodat, tak mi to sem napište:", 4},
    {U" Děkuji Vám, pokud jste dotazník vyplnily.", 0},
    {U" Zašlete mi ho co nejdříve.", 0},
    {U" Vaše názory mohou pomoci při tvorbě dalších a lepších verzí hry.", 0},
};

constexpr std::size_t kContactLine = 2;

// Far more names than a player keeps questionnaires; past them the save fails and says so.
constexpr int kMostNames = 1000;

namespace fs = std::filesystem;

// The n-th name for the questionnaire: the path itself, then "Dotaznik (2).txt" and on.
fs::path numbered(const fs::path& path, int n)
{
    if (n == 1)
        return path;
    fs::path name = path.stem();
    name += " (" + std::to_string(n) + ")";
    name += path.extension();
    return path.parent_path() / name;
}

// Whether the questionnaire may be written to `file`: nothing has its name, or it is a regular
// file holding exactly `blank`. Only such a file is read, never a device or a pipe.
bool mayWrite(const fs::path& file, std::string_view blank)
{
    std::error_code error;
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found)
        return true;
    if (!fs::is_regular_file(fs::status(file, error)) || fs::file_size(file, error) != blank.size() || error)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(blank.size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return in.gcount() == static_cast<std::streamsize>(blank.size()) && bytes == blank;
}

// The first name from the `from`-th on that the questionnaire may be written to; 0 for none.
int firstWritable(const fs::path& path, std::string_view blank, int from)
{
    for (int n = from; n <= kMostNames; ++n) {
        if (mayWrite(numbered(path, n), blank))
            return n;
    }
    return 0;
}

}  // namespace

std::vector<std::u32string> Questionnaire::lines(std::u32string_view contact)
{
    std::vector<std::u32string> lines;
    for (const FormLine& line : kForm) {
        lines.emplace_back(line.text);
        lines.insert(lines.end(), static_cast<std::size_t>(line.blanksAfter), U" ");
    }
    lines[kContactLine] += contact;
    return lines;
}

fs::path Questionnaire::place(const fs::path& path, std::u32string_view contact)
{
    const auto blank = TextFile::encode(lines(contact));
    const int n = blank ? firstWritable(path, *blank, 1) : 1;
    return numbered(path, n == 0 ? 1 : n);
}

Questionnaire::Written Questionnaire::write(const fs::path& path, std::u32string_view contact)
{
    const std::vector<std::u32string> text = lines(contact);
    const auto blank = TextFile::encode(text);
    if (!blank)
        return {path, TextFile::save(path, text)};  // which says why
    for (int n = firstWritable(path, *blank, 1); n != 0; n = firstWritable(path, *blank, n + 1)) {
        const fs::path file = numbered(path, n);
        std::error_code error;
        if (fs::symlink_status(file, error).type() != fs::file_type::not_found)
            return {file, TextFile::save(file, text)};  // the blank questionnaire, made anew
        // Created only where no entry has the name by then, so a file that has just come is kept.
        error = TextFile::put(file, *blank, std::nullopt, TextFile::Existing::Keep);
        if (error != std::errc::file_exists)
            return {file, error ? Failure {Failure::Kind::NotSaved, file, error} : Failure {}};
    }
    return {path, {Failure::Kind::NotSaved, path, std::make_error_code(std::errc::file_exists)}};
}

std::optional<std::filesystem::path> Questionnaire::defaultPath()
{
    const auto folder = platform::FileSystem::folderForPlayerFiles();
    if (!folder)
        return std::nullopt;
    return *folder / "Dotaznik.txt";
}

}  // namespace files
