/*
 * Tests the topic table: ten captions with their word-list files in option order. The last entry
 * has no file, and kOwnFile indexes that entry.
 */
#include "game/Topics.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

TEST(Topics, CaptionsAndFilesInOptionOrder)
{
    const std::pair<std::u32string_view, std::u32string_view> expected[] = {
        {U"Jména", U"Jmena.tlv"},        {U"Města ČR", U"Mesta.tlv"},
        {U"Vtipy", U"Vtipy.tlv"},        {U"Řeky ČR", U"Reky.tlv"},
        {U"Počítačové hry", U"Hry.tlv"}, {U"Hudební interpreti", U"Interpreti.tlv"},
        {U"Úryvky", U"Uryvky.tlv"},      {U"Citáty a výroky", U"Citaty.tlv"},
        {U"Fauna", U"Fauna.tlv"},        {U"Vlastní", U""},
    };
    const auto topics = game::Topics::all();
    ASSERT_EQ(topics.size(), std::size(expected));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].caption, expected[i].first) << i;
        EXPECT_EQ(topics[i].file, expected[i].second) << i;
    }
    // kOwnFile must point at the fileless "Vlastní" entry, the one GameStartTest's own-file
    // selection relies on.
    EXPECT_EQ(topics[game::Topics::kOwnFile].caption, U"Vlastní");
}
