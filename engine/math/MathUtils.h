#pragma once
// The whole maths module in one include: types, scalar, vector and rotation
// helpers, and the seeded random generator.
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
