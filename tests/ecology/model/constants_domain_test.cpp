// The domain of the model constants the editors accept.
#include "ecology/model/constants_domain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ecology {
namespace {

// Tries RefuseConstant with values at and just beside the edges of each ConstantDomain. It returns
// an optional text: none means the value is accepted, otherwise the text is the refusal.
// MeasureEffectDomain, which picks the domain for a measure's effect, is checked for two measures.
TEST(ConstantsDomain, EachDomainAcceptsAndRefuses) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        ConstantDomain domain;
        double value;
        bool accepted;
    };
    // The value 1 tells the fractions apart: Fraction and PositiveFraction include it,
    // OpenFraction does not. -0.0 compares equal to 0, so NotZero refuses it as well. 1e-300 shows
    // that Positive has no smallest step above zero.
    const Case cases[] = {
        {ConstantDomain::Finite, -1e300, true},
        {ConstantDomain::Finite, inf, false},
        {ConstantDomain::Finite, std::nan(""), false},
        {ConstantDomain::NotNegative, 0, true},
        {ConstantDomain::NotNegative, -1e-9, false},
        {ConstantDomain::Fraction, 1, true},
        {ConstantDomain::Fraction, 1.0000001, false},
        {ConstantDomain::Fraction, -0.1, false},
        {ConstantDomain::NotZero, -1.1, true},
        {ConstantDomain::NotZero, 0, false},
        {ConstantDomain::NotZero, -0.0, false},
        {ConstantDomain::Positive, 1e-300, true},
        {ConstantDomain::Positive, 0, false},
        {ConstantDomain::Positive, -inf, false},
        {ConstantDomain::PositiveFraction, 1, true},
        {ConstantDomain::PositiveFraction, 0, false},
        {ConstantDomain::PositiveFraction, 1e-300, true},
        {ConstantDomain::PositiveFraction, 1.0000001, false},
        {ConstantDomain::OpenFraction, 0.999999, true},
        {ConstantDomain::OpenFraction, 1, false},
        {ConstantDomain::OpenFraction, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto refusal = RefuseConstant(c.value, c.domain);
        EXPECT_EQ(!refusal.has_value(), c.accepted);
        if (refusal) {
            // A refusal has to say something, since an empty text would leave the user without a
            // reason.
            EXPECT_FALSE(refusal->empty());
        }
    }
    // The sanitation measure is capped at 1. Measure 0 is not, and its default effects reach 1.5.
    EXPECT_EQ(MeasureEffectDomain(kSanitationMeasure), ConstantDomain::Fraction);
    EXPECT_EQ(MeasureEffectDomain(0), ConstantDomain::NotNegative);
}

}  // namespace
}  // namespace ecology
