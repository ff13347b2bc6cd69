#include "screens/frame/DesktopEntry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kFile = QStringLiteral("/hra/a b;c'$(x).tlv");

std::optional<QStringList> command(const QString& entryText)
{
    const std::optional<frame::DesktopEntry> entry
        = frame::DesktopEntry::parse(entryText, QStringLiteral("/apps/ed.desktop"));
    return entry ? entry->command(kFile) : std::nullopt;
}

// The file is one argument wherever the entry puts it; quotes and field codes are the format's,
// and nothing a shell would read means anything.
TEST(DesktopEntryTest, StartsTheEntrysProgramWithTheFileAsOneArgument)
{
    const struct {
        const char* exec;
        QStringList expected;
    } cases[] = {
        {"gedit %U", {"gedit", kFile}},
        {"kate -b %u", {"kate", "-b", kFile}},
        {"mousepad", {"mousepad", kFile}},
        {R"("/opt/my editor/ed" --title="100%% \\"x\\" \\\\ \\$" %F)",
         {"/opt/my editor/ed", R"(--title=100% "x" \ $)", kFile}},
        {"ed --file=%f --x", {"ed", "--file=" + kFile, "--x"}},
        {"ed %i %c %k %d %f", {"ed", "--icon", "ed-icon", "Ed", "/apps/ed.desktop", kFile}},
        {"ed $(rm -rf ~) ; %f", {"ed", "$(rm", "-rf", "~)", ";", kFile}},
        {"ed  \"\"  %f", {"ed", "", kFile}},
    };
    for (const auto& [exec, expected] : cases) {
        const QString text = QStringLiteral("[Desktop Entry]\nName=Ed\nIcon=ed-icon\nExec=%1\n"
                                            "[Desktop Action new]\nExec=other %f\n")
                                 .arg(QString::fromUtf8(exec));
        EXPECT_EQ(command(text), expected) << exec;
    }
}

// An entry that cannot start a program with a file gives nothing, so that another editor is
// looked for.
TEST(DesktopEntryTest, GivesNothingForAnEntryThatCannotStartAnEditor)
{
    const char* const texts[] = {
        "[Desktop Entry]\nExec=ed \"unclosed %f\n",
        "[Desktop Entry]\nExec=ed %x\n",
        "[Desktop Entry]\nExec=ed 100%\n",
        "[Desktop Entry]\nExec=\"ed\\\\q\" %f\n",
        "[Desktop Entry]\nExec=\n",
        "[Desktop Entry]\nName=Ed\n[Desktop Action new]\nExec=ed %f\n",
        "[Desktop Entry]\nExec=vim %F\nTerminal=true\n",
        "[Desktop Entry]\nExec=ed %f\nHidden=true\n",
        "[Desktop Entry]\nExec=ed %f\nTryExec=talvenka-no-such-program\n",
        "Exec=ed %f\n",
    };
    for (const char* text : texts)
        EXPECT_EQ(command(QString::fromUtf8(text)), std::nullopt) << text;
}

}  // namespace
