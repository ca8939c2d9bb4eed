// Reading a player record with the animation records it embeds. A load or a merge reads the parameter
// animations in the main pass and the others after the computed notes.
// Each animation collects its points again from the document as read; its times and steps are kept
// within what a run takes, so that no later step, save or undo meets a step it cannot count. The
// player read has no timer (it makes one when it starts): nothing that could fail without a way back
// runs in the reading.
#include "document/RecordReaders.h"

#include "animation/CAnimation.h"
#include "common/StepBounds.h"
#include "document/DocumentContainer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace RecordReaders {

namespace {

// The fewest fields an animation record has: no objects, no points, a caption of one field.
constexpr size_t kAnimationFields = 25;

// A player's steps (and an animation's copy of them): at least 1, and at most what a player takes;
// the account counts a count moved into that range.
int16_t KeptSteps(int16_t written, const ReadContext& context) {
    if (written < 1) {
        context.Account(ReadingAccount::Kind::CountRaised);
        return 1;
    }
    if (written <= StepBounds::kPlayerSteps) return written;
    context.Account(ReadingAccount::Kind::CountLowered);
    return static_cast<int16_t>(StepBounds::kPlayerSteps);
}

// An animation's time, a fraction of its player's run: within 0 to 1 every step of a run of at most
// kPlayerSteps, and every difference of steps, stays within the Integer range the step arithmetic
// takes. A time outside is read as the nearer end of the run, and the account counts it.
float KeptTime(float written, const ReadContext& context) {
    if (written >= 0 && written <= 1) return written;
    context.Account(ReadingAccount::Kind::TimeOutsideRun);
    return written > 1 ? 1.0f : 0.0f;
}

// One embedded animation record. In a merge its ID, owner and the objects it names are renumbered;
// a reference the merge drops is left out.
std::shared_ptr<CAnimation> ReadAnimation(FieldCursor& fields, const ReadContext& context, const std::string& owner) {
    auto a = std::make_shared<CAnimation>();
    const std::string_view writtenID = fields.Field();
    fields.Skip();  // the owner as written: the player read is the owner
    const int16_t dialogKind = fields.Int16();
    a->AniType = fields.Int16();
    a->TimeFrom = KeptTime(fields.Single(), context);
    a->TimeTo = KeptTime(fields.Single(), context);
    a->RangeFrom1 = fields.Single();
    a->RangeTo1 = fields.Single();
    a->PosX = fields.Single();
    a->PosY = fields.Single();
    a->Note = fields.Text();
    a->RangeFrom2 = fields.Single();
    a->RangeTo2 = fields.Single();
    a->RangeFrom3 = fields.Single();
    a->RangeTo3 = fields.Single();
    // A copy of the player's steps, kept within what a player takes as the player's are.
    a->Steps = KeptSteps(fields.Int16(), context);
    fields.Int16();  // step: an animation read starts at step 0, as its player does
    a->Para0 = fields.Single();
    const std::string para1 = fields.Quoted();
    const int32_t objects = fields.Count(1);
    for (int32_t i = 0; i < objects; ++i) {
        const std::string_view id = fields.Field();
        if (!context.MergeDrops(id)) a->Para2.push_back(context.Unfollowed(id));
    }
    a->Para3 = fields.Quoted();
    a->Para4 = fields.Quoted();
    const int32_t points = fields.Count(4);
    for (int32_t i = 0; i < points; ++i) {
        CAnimation::CollectedPoint p;
        const std::string_view id = fields.Field();
        p.InitX = fields.Single();
        p.InitY = fields.Single();
        p.InitZ = fields.Single();
        if (context.MergeDrops(id)) continue;
        p.ID = context.Unfollowed(id);
        a->Points.push_back(std::move(p));
    }
    a->Selected = fields.Flag();
    a->Hide = fields.Flag();

    a->ID = context.ObjectID(writtenID);
    a->ACID = owner;
    // A parameter's name is no reference; the other kinds name a point, a line or nothing there.
    a->Para1 = a->Kind() == AnimationKind::Parameter ? para1 : context.Unfollowed(para1);
    Doc().gAniType = dialogKind;
    context.CountEmbeddedID(writtenID);
    return a;
}

// Whether a pass keeps an animation: the main pass the parameters, the later one the rest.
bool KeptInPass(const CAnimation& animation, int32_t pass) {
    const bool parameter = animation.Kind() == AnimationKind::Parameter;
    if (pass == 1) return parameter;
    if (pass == 2) return !parameter;
    return true;
}

}  // namespace

void ReadPlayer(FieldCursor& fields, const ReadContext& context) {
    const std::string_view writtenID = fields.Field();
    const std::string id = context.ObjectID(writtenID);
    const float x = fields.Single();
    const float y = fields.Single();
    fields.Int16();  // status: a player read stands still and shows its play button
    fields.Int16();  // step: a player read starts at step 0
    const int16_t steps = fields.Int16();
    const int32_t runTimes = fields.Int32();
    const int32_t runMode = fields.Int16();
    const int32_t count = fields.Count(kAnimationFields);
    std::vector<std::shared_ptr<CAnimation>> kept(1);
    for (int32_t i = 0; i < count; ++i) {
        auto animation = ReadAnimation(fields, context, id);
        if (KeptInPass(*animation, context.pass)) kept.push_back(std::move(animation));
    }
    const bool selected = fields.Flag();
    const bool hidden = fields.Flag();

    CPlayers& players = Doc().gPlayers;
    if (context.pass == 2 && players.Contains(id)) {
        const auto player = players.Item(id);
        for (size_t i = 1; i < kept.size(); ++i) {
            player->AppendAnimation(kept[i]);
            kept[i]->Init();
        }
        return;
    }
    const auto player = players.Add(id, PlayerStatus::Stopped, x, y, runMode, static_cast<int32_t>(kept.size() - 1), kept, id);
    player->Steps = KeptSteps(steps, context);
    player->RunTimes = runTimes;
    player->Selected = selected;
    player->Hide = hidden;
    for (size_t i = 1; i < kept.size(); ++i) kept[i]->Init();
}

}  // namespace RecordReaders
