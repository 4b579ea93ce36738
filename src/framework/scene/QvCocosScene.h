// A content screen's scene: it makes its own root layer (tag 1), tells the
// Java side to drop its loading view once the entering transition is over,
// and keeps a process-wide flag that says whether a scene is still loading.
#pragma once

#include <engine/Scene.h>

class CBook;

class QvCocosScene : public engine::Scene {
public:
    // True from init until the entering transition has finished.
    static bool isLoading;

    // The scene, initialised, autoreleased and holding a plain layer with
    // tag 1; null when init fails.
    static QvCocosScene* node();

    bool init() override;
    void setBook(CBook* book) { m_book = book; }
    CBook* getBook() const { return m_book; }

    void onEnterTransitionDidFinish() override;
    // Sends "removeView" to the Java side once, 0.01 s after the transition.
    void applyAfterTransActions(float dt);

private:
    CBook* m_book = nullptr; // not owned
};
