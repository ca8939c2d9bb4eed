// The keyed collection of canvas buttons: all of the document, or the selected ones; elements are added with the
// collection's own Add.
#pragma once

#include "common/KeyedCollection.h"
#include "annotations/CButton.h"

class CButtons : public KeyedCollection<CButton> {};
