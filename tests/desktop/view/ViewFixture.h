// A form registry on the virtual clock with the desktop view over it, at scale 1 (15 twips a pixel).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "desktop/QtModalHost.h"
#include "desktop/Settle.h"
#include "desktop/view/ViewTestForms.h"
#include "platform/forms/FormRegistry.h"
#include "platform/headless/VirtualScheduler.h"

namespace view_test {

struct ViewFixture : ::testing::Test {
    platform::VirtualScheduler clock;
    desktop::QtModalHost modal;
    forms::FormRegistry registry{forms::FormContext{nullptr, &clock, &modal}};
    desktop::DesktopView view{registry, 1.0};
    std::vector<std::string> errors;

    ViewFixture() {
        view.SetErrorHandler([this](const std::exception& e) { errors.push_back(e.what()); });
        view.AttachModalHost(modal);
    }

    Everything& ShowMain() {
        Everything& main = registry.Get<Everything>();
        view.SetMainForm(main);
        main.Show();
        Settle();
        return main;
    }
    static void Settle() { desktop_test::Settle(); }
    QWidget* W(const forms::Control& control) const { return view.WidgetOf(control); }
    template <class T>
    T* As(const forms::Control& control) const {
        return qobject_cast<T*>(view.WidgetOf(control));
    }
    // Where a control's widget is, in the game window's coordinates.
    QPoint InWindow(const forms::Control& control, QPoint local = {2, 2}) {
        return W(control)->mapTo(&view.Window(), local);
    }
};

}  // namespace view_test
