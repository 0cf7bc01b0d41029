#pragma once

class QUrl;

// Asks the desktop to open a document or web address with its usual program.
// True when the desktop accepted the request. No caller reports a refusal:
// the desktop says itself what went wrong.
bool ShellOpen(const QUrl &target);
