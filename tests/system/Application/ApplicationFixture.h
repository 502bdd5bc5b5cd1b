#pragma once

#include "Application.h"
#include "harness/AppTest.h"

// A fresh application state with the statics of Application (and the helpers it resets) at
// their start values before and after each test.
class ApplicationFixture : public harness::AppTest
{
protected:
    void SetUp() override
    {
        harness::AppTest::SetUp();
        Application::resetStatics();
    }
    void TearDown() override
    {
        Application::resetStatics();
        harness::AppTest::TearDown();
    }
};
