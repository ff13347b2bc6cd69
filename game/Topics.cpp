/*
 * Holds the fixed table of ten topics, each a Czech caption with its word-list file, and hands it
 * out as a read-only span.
 */
#include "game/Topics.h"

#include <array>

namespace game {

namespace {

// Topics::kNames and Topics::kOwnFile index this table by position.
constexpr std::array<Topic, 10> kTopics = {{
    {U"Jména", U"Jmena.tlv"},
    {U"Města ČR", U"Mesta.tlv"},
    {U"Vtipy", U"Vtipy.tlv"},
    {U"Řeky ČR", U"Reky.tlv"},
    {U"Počítačové hry", U"Hry.tlv"},
    {U"Hudební interpreti", U"Interpreti.tlv"},
    {U"Úryvky", U"Uryvky.tlv"},
    {U"Citáty a výroky", U"Citaty.tlv"},
    {U"Fauna", U"Fauna.tlv"},
    {U"Vlastní", U""},
}};

}  // namespace

std::span<const Topic> Topics::all()
{
    return kTopics;
}

}  // namespace game
