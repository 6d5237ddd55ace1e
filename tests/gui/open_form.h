#pragma once

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "fake_prompts.h"
#include "scratch_setup.h"
#include "tform1.h"

namespace zorvane {

// A main window over a scratch folder with scripted dialogs; Open() shows it and waits for its
// first activation.
struct OpenForm {
    ScratchSetup scratch;
    FakePrompts prompts;
    std::unique_ptr<TForm1> form;

    void Open() {
        form = std::make_unique<TForm1>(scratch.Setup(), &prompts);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->Logic().State().width != kFormWidth || !prompts.messages.empty());
    }

    template <typename T>
    T* Find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    [[nodiscard]] QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
    void Trigger(const char* action) const { Find<QAction>(action)->trigger(); }
};

}  // namespace zorvane
