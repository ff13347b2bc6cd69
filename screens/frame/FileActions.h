#pragma once

#include "screens/frame/ProgramStarter.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

namespace files {
struct Settings;
}

namespace frame {

// Saves the player's files and starts the programs outside the game, telling the player in a
// notice of every failure. Nothing is reported any more once the system is ending.
class FileActions : public QObject {
    Q_OBJECT
public:
    explicit FileActions(std::unique_ptr<ProgramStarter> starter, QObject* parent = nullptr);
    ~FileActions() override;

    void openHelp();
    void openPortal();
    void saveSettings(const files::Settings& values);
    void writeQuestionnaire();
    void editWordList(const QString& file);
    void stopReporting() { ending_ = true; }

    // Where the questionnaire is written; nothing when there is no place for it.
    void setQuestionnairePath(std::optional<std::filesystem::path> path)
    {
        questionnairePath_ = std::move(path);
    }

private:
    // Starts a command; when it fails, the player reads `failure`, followed by the reason if
    // `withReason` is set.
    void launch(const ProgramStarter::Command& command, const QString& failure, bool withReason);

    std::unique_ptr<ProgramStarter> starter_;
    std::optional<std::filesystem::path> questionnairePath_;
    bool ending_ = false;
};

}  // namespace frame
