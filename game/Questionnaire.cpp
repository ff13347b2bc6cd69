/*
 * Builds the Czech questionnaire as a list of text lines and saves it through TextFile::save.
 * lines() appends the contact to the third line and leaves runs of blank lines as room for the
 * player's answers. write() passes those lines unchanged to the saver and returns its message.
 * defaultPath() picks a fixed file at the root of drive C on Windows builds and a file in the home
 * folder elsewhere.
 */
#include "game/Questionnaire.h"

#include "game/Platform.h"
#include "game/TextFile.h"

namespace game {

namespace {

// Blank lines are room for the player's answers; their counts belong to the form's layout.
void blanks(std::vector<std::u32string>& lines, int count)
{
    // Each blank is a single space rather than an empty string, so no written line is empty; the
    // calls here ask for 1 to 5 blanks.
    lines.insert(lines.end(), static_cast<std::size_t>(count), U" ");
}

}  // namespace

std::vector<std::u32string> Questionnaire::lines(std::u32string_view contact)
{
    // Lines are appended in the form's order; the blank counts between items set how much room
    // each answer gets in the written file.
    std::vector<std::u32string> l;
    l.push_back(U" Talvenka - dotazník");
    blanks(l, 1);
    // The contact is appended as given; any character in it with no Windows-1250 byte makes the
    // later save fail as a whole, and no file is written.
    l.push_back(U" Prosím vyplňte tento dotazník a zašlete ho na e-mail " + std::u32string(contact));
    blanks(l, 1);
    l.push_back(U" Pokud se Vám nechce, nemusíte vyplňovat to, co se Vám nelíbí.");
    l.push_back(U" Dotazník můžete zaslat jako anonym.");
    blanks(l, 1);
    l.push_back(U" 1.) Osobní údaje");
    l.push_back(U" Jméno:");
    l.push_back(U" Věk:");
    l.push_back(U" Pohlaví (mužské, ženské) není-li vyplněno jméno:");
    l.push_back(U" Adresa:");
    // Five blank lines after the address give it the most room of the personal items.
    blanks(l, 5);
    l.push_back(U" E -mail:");
    l.push_back(U" WWW stránky:");
    l.push_back(U" ICQ:");
    blanks(l, 2);
    l.push_back(U" 2.) Jak se vám líbí tento program ?");
    l.push_back(U" a) Sajrajt přebytečnej");
    l.push_back(U" b) Je na nic");
    l.push_back(U" c) Ujde to");
    l.push_back(U" d) Dobrý");
    l.push_back(U" e) Dost dobrý");
    l.push_back(U" f) Velmi zajímavý program");
    l.push_back(U" g) Super, jsem nadšen");
    l.push_back(U" h) Jsem maximálně spokojen, není skoro co měnit");
    l.push_back(U"    stačí jen doplňovat databázi.");
    l.push_back(U" i) Něco jiného (vyplňte):");
    blanks(l, 2);
    l.push_back(U" 3.) Myslíte si, že by autor měl chtít za používání programu nějaký poplatek ?");
    l.push_back(U" a) Ano");
    l.push_back(U" b) Ne");
    blanks(l, 1);
    l.push_back(U" Pokud ANO, tak začněte šetřit.");
    blanks(l, 2);
    l.push_back(U" 4.) Používáte český software. Pokud ano, tak jaký  (ve velké většině) ?");
    l.push_back(U" a) ANO");
    l.push_back(U" - Komerční");
    l.push_back(U" - Freeware");
    l.push_back(U" - Shareware");
    l.push_back(U" - Public Domain");
    l.push_back(U" b) NE");
    blanks(l, 2);
    l.push_back(U" 5.) Pokud používáte český software, sestavte žebříček Vámi nejčastěji používaného");
    l.push_back(U" softwaru.");
    blanks(l, 2);
    l.push_back(U" 6.) Sestavte žebříček Vámi nejpoužívanějších volně šiřitelných programů ze zahraničí.");
    blanks(l, 2);
    l.push_back(U" 7.) Platíte často registrační poplatky za SHAREWARE, pokud ho používáte ?");
    blanks(l, 2);
    l.push_back(U" 8.) Pokud máte nějaké nápady jak hru Talvenka vylepšit, napište mi o nich: (klidně se "
                U"rozepiště).");
    blanks(l, 2);
    l.push_back(U" 9.) Pokud se Vám něco na programu nelíbí, napiště mi o tom. (klidně se rozepiště)");
    blanks(l, 2);
    l.push_back(U" 10.) Myslíte si, že má u nás cenu tvořit SHAREWARE a ostatní komerční software ?");
    l.push_back(U" a) ANO");
    l.push_back(U" b) NE");
    blanks(l, 2);
    // The form has no question 11; the numbers of the rest stay as players know them.
    l.push_back(U" 12.) Pokud jste se u některého SHAREWARE programu registrovali, napiště mi jeho název:");
    blanks(l, 2);
    l.push_back(U" 13.) Vlastníte nějakou českou komerční hru ? (napiště její název)");
    blanks(l, 2);
    l.push_back(U" 14.) Jaký vlastníte počítač ? (klidně se rozepište)");
    blanks(l, 2);
    l.push_back(U" 15.) Jak dlouho máte počítač ?");
    blanks(l, 2);
    l.push_back(U" 16.) Udělal program Talvenka někdy nějakou chybu ?");
    l.push_back(U" a) ANO");
    l.push_back(U" b) NE");
    blanks(l, 1);
    l.push_back(U" Pokud ano, tak mi o ní napište:");
    blanks(l, 1);
    l.push_back(U" 17.) Nejoblíbenější TV seriál ?");
    blanks(l, 2);
    l.push_back(U" 18.) Kde jste přišel ke hře Talvenka ?");
    blanks(l, 2);
    l.push_back(U" 19.) Jakou vlastníte verzi hry ?");
    blanks(l, 2);
    l.push_back(U" Pokud chcete ještě něco dodat, tak mi to sem napište:");
    blanks(l, 4);
    l.push_back(U" Děkuji Vám, pokud jste dotazník vyplnily.");
    l.push_back(U" Zašlete mi ho co nejdříve.");
    l.push_back(U" Vaše názory mohou pomoci při tvorbě dalších a lepších verzí hry.");
    return l;
}

std::string Questionnaire::write(const std::filesystem::path& path, std::u32string_view contact)
{
    // Every failure comes from TextFile::save, whether encoding, following a link, permissions or
    // the file system, as its Czech message; an empty string means the file was written.
    return TextFile::save(path, lines(contact));
}

std::optional<std::filesystem::path> Questionnaire::defaultPath()
{
#ifdef _WIN32
    // On Windows the path is fixed and does not depend on the home folder being found.
    return std::filesystem::path(L"C:\\Dotaznik.txt");
#else
    const auto home = Platform::homeFolder();
    // The caller gets nullopt and must decide itself what to do without a path.
    if (!home)
        return std::nullopt;
    return *home / "Dotaznik.txt";
#endif
}

}  // namespace game
