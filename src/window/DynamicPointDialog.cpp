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

void DynamicPointDialog::BindPoint() { dynamicPoint = LastOf(Doc().gSelPoints); }

void DynamicPointDialog::BindPath() {
    const DocumentContainer& d = Doc();
    if (d.gSelLines.count() > 0) path = LastOf(d.gSelLines);
    else if (d.gSelCircles.count() > 0) path = LastOf(d.gSelCircles);
    else path = LastOf(d.gSelFunCurves);
}

void DynamicPointDialog::ShowOwn(const CAnimation& animation) {
    dynamicPoint = animation.Para1;
    path = animation.Para2.empty() ? std::string() : animation.Para2.front();
    objects.clear();
}

void DynamicPointDialog::WriteOwn(CAnimation& animation, bool /*made*/) const {
    animation.Para1 = Trimmed(dynamicPoint);
    animation.Para2 = {Trimmed(path)};
}

std::string DynamicPointDialog::Caption() const { return Trimmed(dynamicPoint) + " traces " + Trimmed(path); }
