// What link and sample buttons open: a link goes to the desktop only when it is a web or mail
// address, or when the user agrees; a sample document only from inside the data folder (or from an
// absolute path), after unsaved changes were offered for saving.
#pragma once

#include <cstdint>
#include <string>

namespace ButtonTargets {

// Whether an address opens without a question: http, https and mailto.
bool OpensDirectly(const std::string& address);

// Opens the address through the user interface, asking first when it is not a web or mail address;
// an empty address opens nothing. When nothing took the address the user is told so.
void OpenLink(const std::string& address);

// The file a sample button names: an absolute path as it is (pathType 1); any other path type
// joined to folder with a separator and normalised. Empty when the path leaves folder or is empty.
std::string SamplePath(const std::string& para1, int16_t pathType, const std::string& folder);

// Offers unsaved changes for saving, then opens the sample document (of the data folder for a
// relative path) as the new base of undo. True when the document was replaced; a refused path is
// told to the user.
bool OpenSample(const std::string& para1, int16_t pathType);

}  // namespace ButtonTargets
