// The document container and its reset to start-up values.
#include "document/DocumentContainer.h"

#include "common/SilentUserInterface.h"
#include "common/VbError.h"
#include "document/DerivationOrder.h"
#include "scene/SceneView.h"

#include <limits>

// Builds the one document, resets it in place and hands out its object IDs. Until SetUi installs
// another, ui_ points at the silent interface the container owns, so Ui() has a target from the
// start.
DocumentContainer::DocumentContainer()
    : sceneView(std::make_unique<SceneView>()), order_(std::make_unique<DerivationOrder>()),
      silentUi_(std::make_unique<SilentUserInterface>()), ui_(silentUi_.get()) {}

// Defaulted here, where SceneView and DerivationOrder are complete types, as their unique_ptr
// members need.
DocumentContainer::DocumentContainer(DocumentContainer&&) = default;
DocumentContainer& DocumentContainer::operator=(DocumentContainer&&) = default;
DocumentContainer::~DocumentContainer() = default;

void DocumentContainer::Reset() {
    // The silent interface is replaced below, so a pointer to it would dangle; null stands for it
    // instead.
    UserInterface* installed = ui_ == silentUi_.get() ? nullptr : ui_;
    // The view state keeps its place, so a reference to it stays good across a reset.
    std::unique_ptr<SceneView> view = std::move(sceneView);
    *view = SceneView();
    // So does the order, which forgets the old document.
    std::unique_ptr<DerivationOrder> order = std::move(order_);
    order->Forget();
    *this = DocumentContainer();
    sceneView = std::move(view);
    order_ = std::move(order);
    SetUi(installed);
}

std::string DocumentContainer::FormatID(std::string_view tag, int32_t serial) {
    std::string digits = std::to_string(serial);
    // Serial 7 gets three zeros, "0007"; 12345 stays whole, and the test keeps the unsigned
    // subtraction from wrapping.
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return std::string(tag) + digits;
}

std::string DocumentContainer::NextID(std::string_view tag) const {
    // Checked before adding 1, which would overflow.
    if (gIDNum == std::numeric_limits<int32_t>::max()) throw OverflowError();
    return FormatID(tag, gIDNum + 1);
}

std::string DocumentContainer::TakeNextID(std::string_view tag) {
    // If this throws, gIDNum is still unchanged.
    std::string id = NextID(tag);
    ++gIDNum;
    return id;
}

void DocumentContainer::SetUi(UserInterface* ui) { ui_ = ui ? ui : silentUi_.get(); }

DocumentContainer& Doc() {
    // Constructed on the first call.
    static DocumentContainer container;
    return container;
}

UserInterface& Ui() {
    const DocumentContainer& doc = Doc();
    return doc.Ui();
}
