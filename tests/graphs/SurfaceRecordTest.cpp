// The "SF"/"C3" record: written and read back field for field, positions bare where they are plain
// numbers and quoted otherwise, the collection's copy keeping every saved field, and records that are bad.
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "graphs/CSurface.h"

#include <gtest/gtest.h>

namespace {

class SurfaceRecordTest : public ::testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    static CSurface Sample() {
        CSurface s = CSurface::Init({"C30007", "two words", 1, 4, "u", "2", "u/3", 12, 1, "0", "2*PI", "0", "1"});
        s.FunForm = 3;
        s.ColorName = "@Earth";
        s.TransAlpha = 0.3f;
        s.ShowTrans = true;
        s.ShowNormal = true;
        s.NormalNum = 1;
        s.NormalX.Set(1, "0.50");
        s.NormalY.Set(1, "k");
        s.LineColor = 65280;
        s.LineWidth = 4;
        s.Hide = true;
        s.Selected = true;
        return s;
    }
};

TEST_F(SurfaceRecordTest, RecordHasTheFieldsInOrder) {
    CSurface s = CSurface::Init({"SF0001", "n", 2, 3, "x", "y", "x*y", 4, 3, "-1", "1", "-1", "1"});
    s.ShowTangent = true;
    s.TangentNum = 2;
    s.TangentX.Set(1, "1");
    s.TangentY.Set(1, "2.5");
    s.TangentX.Set(2, "-1");
    s.TangentY.Set(2, "0");
    EXPECT_EQ(s.Save(),
              "SF0001 @n@ 2 0 3 0 0 0 0 0 0 0 0 0 @@ @x@ @y@ @x*y@ 4 3 @-1@ @1@ @-1@ @1@ 0 0 0 0 0 0 0 @@ 0 0 0 0 "
              "1 2 1 2.5 -1 0 0 0 0 0;;");
}

TEST_F(SurfaceRecordTest, ReadBackKeepsEveryField) {
    Doc().gSurfaces.Add(Sample(), "C30007");
    const std::string text = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    ASSERT_EQ(Doc().gSurfaces.count(), 1);
    const auto read = Doc().gSurfaces.Item(1);
    EXPECT_EQ(read->NameS, "two words");
    EXPECT_EQ(read->ColorName, "@Earth");
    EXPECT_FLOAT_EQ(read->TransAlpha, 0.3f);
    EXPECT_TRUE(read->Hide);
    EXPECT_EQ(read->LineColor, 65280);
    EXPECT_EQ(read->LineWidth, 4);
    EXPECT_EQ(read->NormalX.Item(1), "0.5");  // a plain number as its Single
    EXPECT_EQ(read->NormalY.Item(1), "k");    // any other text quoted and read back
    EXPECT_EQ(read->Samples().curve.size(), 13u) << "sampled once the text is read";
}

// A position is written bare when it is a plain number, as the graph holds it (the shortest text
// of its Single), and quoted otherwise; it reads back to that text, which writes the same record.
TEST_F(SurfaceRecordTest, PositionsAreWrittenBareWhenPlainNumbers) {
    const std::string huge = "1" + std::string(50, '0');
    const struct {
        std::string typed, field, read;
    } cases[] = {
        {"0.50", "0.5", "0.5"},
        {"100000", "100000", "100000"},
        {"-0", "0", "0"},
        {".5", "0.5", "0.5"},
        {"-2.50", "-2.5", "-2.5"},
        {"0.0000001", "0.0000001", "0.0000001"},
        {"1e5", "@1e5@", "1e5"},      // the expression language has no exponent form
        {"1,5", "@1,5@", "1,5"},      // an expression reads 1 there, a record 1.5
        {"+3", "@+3@", "+3"},
        {"k", "@k@", "k"},
        {"pi/0", "@pi/0@", "pi/0"},
        {huge, "@" + huge + "@", huge},  // no finite Single
        {"", "@@", ""},
    };
    for (const auto& c : cases) {
        Doc().Reset();
        CSurface s = CSurface::Init({"SF0001", "n", 2, 3, "x", "y", "x*y", 4, 3, "-1", "1", "-1", "1"});
        s.ShowTangent = true;
        s.TangentNum = 1;
        s.TangentX.Set(1, c.typed);
        s.TangentY.Set(1, "0");
        const std::string record = s.Save();
        EXPECT_TRUE(record.ends_with(" 1 1 " + c.field + " 0 0 0 0 0;;")) << c.typed << ": " << record;
        Doc().gSurfaces.Add(s, s.ID);
        ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentIO::GetUndoVar())) << c.typed;
        const auto read = Doc().gSurfaces.Item(1);
        EXPECT_EQ(read->TangentX.Item(1), c.read) << c.typed;
        EXPECT_EQ(read->Save(), record) << c.typed;
    }
}

// A bare number field is kept as the shortest plain text of its Single, which an expression reads;
// a quoted plain number, as the build before wrote one reading would shorten, reads the same.
TEST_F(SurfaceRecordTest, APositionFieldReadsAsTheGraphHoldsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.50", "0.5"},     {"1e+05", "100000"}, {"100000", "100000"}, {"1E-7", "0.0000001"},
        {"+3", "3"},         {"-0", "0"},         {"1,5", "1.5"},       {"@0.50@", "0.5"},
        {"@-0@", "0"},       {"@1e5@", "1e5"},    {"@1,5@", "1,5"},     {"@k@", "k"},
    };
    for (const auto& [field, text] : cases) {
        Doc().Reset();
        const std::string record = "SF0002 @n@ 2 2 3 1 0 0 0 0 0 3 3 1 @@ @x@ @y@ @x@ 2 2 @0@ @1@ @0@ @1@ 0 0 0 0 0 0 1 "
                                   "@@ 0 0 0 0 1 1 " +
                                   std::string(field) + " 0 0 0 0 0;;";
        ASSERT_TRUE(DocumentIO::OpenUnRe("GL Ver3.00 2 1 1 0 0;;" + record)) << field;
        EXPECT_EQ(Doc().gSurfaces.Item(1)->TangentX.Item(1), text) << field;
    }
}

TEST_F(SurfaceRecordTest, TheCollectionsCopyKeepsSavedFieldsOnly) {
    CSurface s = Sample();
    s.Clip = true;
    s.ClipMaxZ = 3;
    s.GetPoints();
    const auto stored = Doc().gSurfaces.Add(s, s.ID);
    EXPECT_EQ(stored->Save(), s.Save());
    EXPECT_FALSE(stored->Clip);
    EXPECT_EQ(stored->ClipMaxZ, 0);
    EXPECT_TRUE(stored->Samples().curve.empty());
    s.NameS = "changed";
    EXPECT_EQ(stored->NameS, "two words");
}

TEST_F(SurfaceRecordTest, BadRecordsStopTheReading) {
    const std::string good = Sample().Save();
    struct Case {
        const char* name;
        std::string record;
    };
    const Case cases[] = {
        {"a count beyond the record", "SF0002 @n@ 2 2 3 1 0 0 0 0 0 3 3 1 @@ @x@ @y@ @x@ 2 2 @0@ @1@ @0@ @1@ 0 0 0 0 0 0 1 "
                                      "@@ 0 0 0 0 1 11 1 2;;"},
        {"a negative count", "SF0002 @n@ 2 2 3 1 0 0 0 0 0 3 3 1 @@ @x@ @y@ @x@ 2 2 @0@ @1@ @0@ @1@ 0 0 0 0 0 0 1 "
                             "@@ 0 0 0 0 1 -1 0 0 0 0;;"},
        {"a step that is no number", "SF0002 @n@ 2 2 3 1 0 0 0 0 0 3 3 1 @@ @x@ @y@ @x@ two 2 @0@ @1@ @0@ @1@ 0 0 0 0 0 "
                                     "0 1 @@ 0 0 0 0 0 0 0 0 0 0;;"},
        {"cut short", "SF0002 @n@ 2 2 3;;"},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        EXPECT_FALSE(DocumentIO::OpenUnRe("GL Ver3.00 2 1 1 0 0;;" + good + c.record)) << c.name;
        EXPECT_EQ(Doc().gSurfaces.count(), 0) << c.name << ": the reading fails whole";
    }
}

TEST_F(SurfaceRecordTest, ElevenPositionsAreRead) {
    CSurface s = Sample();
    s.ShowTangent = true;
    s.TangentNum = 11;
    for (int32_t i = 1; i <= 11; ++i) {
        s.TangentX.Set(i, std::to_string(i));
        s.TangentY.Set(i, "0");
    }
    Doc().gSurfaces.Add(s, s.ID);
    const std::string text = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    EXPECT_EQ(Doc().gSurfaces.Item(1)->TangentNum, 11);
    EXPECT_EQ(Doc().gSurfaces.Item(1)->TangentX.Item(11), "11");
}

}  // namespace
