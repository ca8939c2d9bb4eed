// The document container and its reset to start-up values.
#include "document/DocumentContainer.h"

#include "common/SilentUserInterface.h"

DocumentContainer::DocumentContainer()
    : silentUi_(std::make_unique<SilentUserInterface>()), ui_(silentUi_.get()) {}

void DocumentContainer::Reset() {
    UserInterface* installed = ui_ == silentUi_.get() ? nullptr : ui_;
    *this = DocumentContainer();
    SetUi(installed);
}

void DocumentContainer::SetUi(UserInterface* ui) { ui_ = ui ? ui : silentUi_.get(); }

DocumentContainer& Doc() {
    static DocumentContainer container;
    return container;
}
