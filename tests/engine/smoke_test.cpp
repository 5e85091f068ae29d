#include <gtest/gtest.h>
#include "engine/pipeline.h"
#include "engine/format.h"
TEST(Smoke, AtmToPsi) {
  auto o = tavolen::Convert("Pressure and Stress", "2", "atmospheres (atm)", "psi (lbf/in²)");
  ASSERT_EQ(o.kind, tavolen::Outcome::Kind::Value);
  EXPECT_EQ(tavolen::FormatResult(o.value, 3), "29.390");
}
