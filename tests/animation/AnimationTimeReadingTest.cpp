// Animation times outside their player's run, met by every reading: open and merge read the nearer
// end of the run and tell it in their one account, an undo step reads it so too, and what was read
// then plays, saves, undoes and redoes.
#include "commands/CommandTestSupport.h"

#include "animation/CAnimation.h"
#include "animation/CPlayer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "document/ReadingAccount.h"

#include <QTemporaryDir>

#include <string>

namespace {

using namespace CommandTest;
using DocumentIO::OpenResult;

struct TimeCase {
    const char* name;
    AnimationKind kind;
    const char* from;  // the times as the file writes them
    const char* to;
    float readFrom, readTo;
    long told;  // times the account counts
};

// Written 40 steps a run, as a new player takes: 40 × 1000 and 40 × 65535 leave the Integer range.
const TimeCase kTimeCases[] = {
    {"a dynamic point from 65535", AnimationKind::PointOnPath, "65535", "0.875", 1, 0.875f, 1},
    {"a colouring to 1000", AnimationKind::Colouring, "0.125", "1000", 0.125f, 1, 1},
    {"a translation from -3", AnimationKind::Translation, "-3", "0.875", 0, 0.875f, 1},
    {"a parameter to 1.5", AnimationKind::Parameter, "0.125", "1.5", 0.125f, 1, 1},
    {"a dynamic point from -0.5 to 2", AnimationKind::PointOnPath, "-0.5", "2", 0, 1, 2},
    {"a rotation within the run", AnimationKind::Rotation, "0", "1", 0, 1, 0},
};

enum class Reading { Open, Merge, UndoStep };

class AnimationTimeReading : public ConstructionTest {
protected:
    // A(0, 0), B(3, 0), the circle about A through B, a free point P(0, 3) and a player of 40 steps
    // whose one animation of the kind runs from 0.125 to 0.875 of the run.
    static std::string Written(AnimationKind kind) {
        Doc().Reset();
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 3, 0);
        AddCircle("CR0003", "PT0001", "PT0002");
        AddPoint("PT0004", 0, 3);
        auto player = Doc().gPlayers.Add("AC0005", PlayerStatus::Stopped, 5, 80,
                                         static_cast<int32_t>(RunMode::NormalRepeat), 0, {}, "AC0005");
        player->Steps = 40;
        player->RunTimes = 4000;
        auto a = std::make_shared<CAnimation>();
        a->ID = "AN0006";
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(kind);
        a->TimeFrom = 0.125f;
        a->TimeTo = 0.875f;
        a->Steps = player->Steps;
        a->RangeFrom1 = 255;
        a->RangeTo1 = kind == AnimationKind::Colouring ? 0xFF0000 : 2;
        if (kind == AnimationKind::PointOnPath) a->Para1 = "PT0004";
        if (kind == AnimationKind::Rotation) a->Para1 = "PT0001";
        if (kind == AnimationKind::Parameter) a->Para1 = "t";
        a->Para2 = kind == AnimationKind::PointOnPath ? std::vector<std::string>{"CR0003"}
                   : kind == AnimationKind::Parameter ? std::vector<std::string>{}
                                                      : std::vector<std::string>{"PT0004", "CR0003"};
        player->AppendAnimation(a);
        a->Init();
        Doc().gIDNum = 6;
        return DocumentIO::GetUndoVar();
    }

    // The text with the animation's times as the case writes them.
    static std::string Damaged(const TimeCase& c) {
        std::string text = Written(c.kind);
        const std::string times = " 0.125 0.875 ";
        const size_t at = text.find(times);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, times.size(), std::string(" ") + c.from + ' ' + c.to + ' ');
        return text;
    }

    // Reads the text as the reading does, from an empty document; whether it was read.
    bool Read(Reading reading, const std::string& text) {
        Doc().Reset();
        ui.messages.clear();
        if (reading == Reading::UndoStep) return DocumentIO::OpenUnRe(text);
        std::string reason;
        EXPECT_TRUE(DocumentFileFormat::WriteFile(Path("damaged.qzl"), text, reason)) << reason;
        const OpenResult result =
            reading == Reading::Open ? DocumentIO::OpenFile(Path("damaged.qzl")) : DocumentIO::OpenModel(Path("damaged.qzl"));
        return result != OpenResult::Unchanged;
    }

    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
};

TEST_F(AnimationTimeReading, ATimeOutsideTheRunIsReadAsItsNearerEndToldByAFileAndPlaysSavesAndUndoes) {
    const struct {
        const char* name;
        Reading reading;
    } readings[] = {{"open", Reading::Open}, {"merge", Reading::Merge}, {"undo step", Reading::UndoStep}};
    for (const TimeCase& c : kTimeCases) {
        const std::string text = Damaged(c);
        for (const auto& r : readings) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.name);
            ASSERT_TRUE(Read(r.reading, text)) << (ui.messages.empty() ? "" : ui.messages[0].prompt);
            const bool file = r.reading != Reading::UndoStep;
            if (file && c.told > 0) {
                ASSERT_EQ(ui.messages.size(), 1u) << "the reading's one account";
                EXPECT_NE(ui.messages[0].prompt.find(ReadingAccount::Line(ReadingAccount::Kind::TimeOutsideRun, c.told)),
                          std::string::npos)
                    << ui.messages[0].prompt;
            } else {
                EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
            }
            ASSERT_EQ(Doc().gPlayers.count(), 1);
            const auto player = Doc().gPlayers.Item(1);
            const auto a = player->anis(1);
            EXPECT_EQ(a->TimeFrom, c.readFrom);
            EXPECT_EQ(a->TimeTo, c.readTo);

            // A run and a half, saved mid-run, each step recorded and then undone and redone.
            DocumentIO::ResetUndo();
            for (int tick = 1; tick <= 60; ++tick) {
                player->Step1();
                if (tick % 15 == 0) {
                    ASSERT_TRUE(DocumentIO::SaveFile(Path("played.qzl"))) << "tick " << tick;
                    DocumentIO::PushUndo();
                }
            }
            ASSERT_TRUE(DocumentIO::Undo());
            ASSERT_TRUE(DocumentIO::Redo());
            ui.messages.clear();
            ASSERT_TRUE(DocumentIO::SaveFile(Path("played.qzl")));
            EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;

            // What this program saves opens as it was saved, with nothing to tell.
            const std::string saved = DocumentIO::GetUndoVar();
            Doc().Reset();
            EXPECT_EQ(DocumentIO::OpenFile(Path("played.qzl")), OpenResult::Opened);
            EXPECT_EQ(DocumentIO::GetUndoVar(), saved);
        }
    }
}

}  // namespace
