// Documents, selections and checks for the construction tests: points selected in order, the prompt
// of a refused command with nothing changed, a drag through the real selection tool, and the
// document read back from its own text.
#pragma once

#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"

#include "common/AppTitle.h"
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/SelectAll.h"

#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace CommandTest {

using namespace ToolTest;

inline void SelectPoints(std::initializer_list<const char*> ids) {
    for (const char* id : ids) DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item(id));
}
inline void SelectLine(const std::string& id) { DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item(id)); }
inline void SelectCircle(const std::string& id) {
    DocumentQueries::Select(Doc().gSelCircles, *Doc().gCircles.Item(id));
}
inline void SelectArc(const std::string& id) { DocumentQueries::Select(Doc().gSelArcs, *Doc().gArcs.Item(id)); }
inline void SelectRegion(const std::string& id) {
    DocumentQueries::Select(Doc().gSelRegions, *Doc().gRegions.Item(id));
}
inline void SelectNothing() { DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing); }

// A link record as a tuple that prints well.
inline std::tuple<std::string, int16_t, int16_t, int32_t, int32_t> LinkOf(const std::string& pointID, int32_t k) {
    const auto link = Doc().gPoints.Item(pointID)->LinkObjs(k);
    if (!link) return {};
    return {link->ID, link->GEType, link->Pos, link->CType, link->AType};
}

class ConstructionTest : public SelectTest::SelectFixture {
protected:
    // Runs a command that must refuse: the prompt once, as a plain message with the program's title,
    // and no ID, object or snapshot used.
    void ExpectRefused(const std::function<void()>& command, const std::string& prompt) {
        const int32_t ids = Doc().gIDNum;
        const size_t snapshots = Snapshots();
        const std::string before = DocumentIO::GetUndoVar();
        ui.messages.clear();
        command();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, prompt);
        EXPECT_EQ(ui.messages[0].style, UserInterface::OkOnly);
        EXPECT_EQ(ui.messages[0].title, AppTitle::kText);
        EXPECT_EQ(Doc().gIDNum, ids);
        EXPECT_EQ(Snapshots(), snapshots);
        EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    }
    // Runs a command that must make something: no message and exactly one snapshot more.
    void ExpectMade(const std::function<void()>& command) {
        const size_t snapshots = Snapshots();
        command();
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].prompt;
        EXPECT_EQ(Snapshots(), snapshots + 1);
    }
    // The document replaced by its own text, as a reopened file is.
    static void Reopen() {
        const std::string text = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::OpenUnRe(text));
        SelectNothing();
    }

    RecordingUserInterface ui;
};

}  // namespace CommandTest
