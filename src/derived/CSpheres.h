// The keyed collection of spherical surfaces: all of the document, or the selected ones; elements are added with the
// collection's own Add.
#pragma once

#include "common/KeyedCollection.h"
#include "derived/CSphere.h"

class CSpheres : public KeyedCollection<CSphere> {};
