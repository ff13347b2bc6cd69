/*
 * Holds the two fixed key tables and hands them out as spans over static arrays, so Game can index
 * keys by position and size each board's key flags from them. firstRowLength tells where each
 * board's second screen row starts.
 */
#include "game/Keyboard.h"

#include <array>

namespace game {

namespace {

// A simple key folds accented forms into its base letter: one click on E uncovers e, ě and é in
// both cases, and U covers eight characters.
constexpr std::array<Key, 26> kSimple = {{
    {"ca", U'A', U"aAáÁ"},     {"cb", U'B', U"bB"},   {"CC", U'C', U"cCčČ"}, {"cd", U'D', U"dDďĎ"},
    {"ce", U'E', U"eEěĚéÉ"},   {"cf", U'F', U"fF"},   {"cg", U'G', U"gG"},   {"ch", U'H', U"hH"},
    {"CI", U'I', U"iIíÍ"},     {"CJ", U'J', U"jJ"},   {"CK", U'K', U"kK"},   {"CL", U'L', U"lL"},
    {"CM", U'M', U"mM"},       {"CN", U'N', U"nNňŇ"}, {"CO", U'O', U"oOóÓ"}, {"CP", U'P', U"pP"},
    {"cq", U'Q', U"qQ"},       {"cr", U'R', U"rRřŘ"}, {"cs", U'S', U"sSšŠ"}, {"ct", U'T', U"tTťŤ"},
    {"CU", U'U', U"uUůŮúÚüÜ"}, {"cv", U'V', U"vV"},   {"cw", U'W', U"wW"},   {"cx", U'X', U"xX"},
    {"cy", U'Y', U"yYýÝ"},     {"cz", U'Z', U"zZžŽ"},
}};

// Every accented letter has its own key here, so each key matches exactly its small and capital
// form; only B is drawn lighter.
constexpr std::array<Key, 42> kExtended = {{
    {"Command41", U'A', U"aA"}, {"Command42", U'Á', U"áÁ"}, {"Command40", U'B', U"bB", true},
    {"Command39", U'C', U"cC"}, {"Command43", U'Č', U"čČ"}, {"Command38", U'D', U"dD"},
    {"Command44", U'Ď', U"ďĎ"}, {"Command37", U'E', U"eE"}, {"Command45", U'Ě', U"ěĚ"},
    {"Command46", U'É', U"éÉ"}, {"Command36", U'F', U"fF"}, {"Command35", U'G', U"gG"},
    {"Command34", U'H', U"hH"}, {"Command33", U'I', U"iI"}, {"Command47", U'Í', U"íÍ"},
    {"Command32", U'J', U"jJ"}, {"Command31", U'K', U"kK"}, {"Command30", U'L', U"lL"},
    {"Command29", U'M', U"mM"}, {"Command48", U'N', U"nN"}, {"Command28", U'Ň', U"ňŇ"},
    {"Command27", U'O', U"oO"}, {"Command49", U'Ó', U"óÓ"}, {"Command26", U'P', U"pP"},
    {"Command25", U'Q', U"qQ"}, {"Command24", U'R', U"rR"}, {"Command50", U'Ř', U"řŘ"},
    {"Command23", U'S', U"sS"}, {"Command51", U'Š', U"šŠ"}, {"Command22", U'T', U"tT"},
    {"Command52", U'Ť', U"ťŤ"}, {"Command21", U'U', U"uU"}, {"Command53", U'Ú', U"úÚ"},
    {"Command54", U'Ů', U"ůŮ"}, {"Command55", U'Ü', U"üÜ"}, {"Command20", U'V', U"vV"},
    {"Command19", U'W', U"wW"}, {"Command18", U'X', U"xX"}, {"Command17", U'Y', U"yY"},
    {"Command56", U'Ý', U"ýÝ"}, {"Command16", U'Z', U"zZ"}, {"Command57", U'Ž', U"žŽ"},
}};

}  // namespace

std::span<const Key> Keyboard::keys(Board board)
{
    if (board == Board::Simple) {
        // The arrays are static, so the returned spans stay valid for the whole run.
        return kSimple;
    }
    return kExtended;
}

std::size_t Keyboard::firstRowLength(Board board)
{
    // Simple splits 15 + 11 = 26 keys and extended 21 + 21 = 42.
    return board == Board::Simple ? 15 : 21;
}

}  // namespace game
