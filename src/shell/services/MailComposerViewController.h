// A mail the player sends from the game, composed by the Java side's e-mail
// service over the game. GL thread.
#pragma once

#include <string>

class MailComposerViewController {
public:
    // The recipient set to "Enter your address here", not HTML.
    void Init();
    // Opens the Java side's composer; the frame loop stops and the director
    // pauses for the call.
    void SendMail();
    // The Java side's HTML text of the name; empty when it has none.
    static std::string getHTMLContents(const std::string& name);

    std::string attachment;
    std::string subject;
    std::string recipient;
    std::string body;
    float x = 0, y = 0, width = 0, height = 0; // where the composer opens from (points)
    bool isHtml = false;
};
