// The dynamic point animation dialog's own fields.
#include "window/DynamicPointDialog.h"

#include "document/DocumentContainer.h"

namespace {

// A blank and the ID of the collection's last member; empty for an empty collection.
template <class Collection>
std::string LastOf(const Collection& collection) {
    return collection.count() > 0 ? " " + collection.Item(collection.count())->ID : std::string();
}

}  // namespace

void DynamicPointDialog::Command2_Click() { Text1 = LastOf(Doc().gSelPoints); }

void DynamicPointDialog::Command5_Click() {
    const DocumentContainer& d = Doc();
    if (d.gSelLines.count() > 0) Text2 = LastOf(d.gSelLines);
    else if (d.gSelCircles.count() > 0) Text2 = LastOf(d.gSelCircles);
    else Text2 = LastOf(d.gSelFunCurves);
}

void DynamicPointDialog::ShowOwn(const CAnimation& animation) {
    Text1 = animation.Para1;
    Text2 = animation.Para2.empty() ? std::string() : animation.Para2.front();
    List1.clear();
}

void DynamicPointDialog::WriteOwn(CAnimation& animation, bool /*made*/) const {
    animation.Para1 = Trimmed(Text1);
    animation.Para2 = {Trimmed(Text2)};
}

std::string DynamicPointDialog::Caption() const { return Trimmed(Text1) + " traces " + Trimmed(Text2); }
