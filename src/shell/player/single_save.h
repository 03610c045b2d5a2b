#pragma once

namespace Korvane::Vardelle {

/// While one of these stands, the player's record is not written; it is written once as the last goes. A
/// game that is killed then finds all of the changes or none, and never a reward taken but not paid.
class SingleSave {
public:
    SingleSave();
    SingleSave(const SingleSave&) = delete;
    SingleSave& operator=(const SingleSave&) = delete;
    ~SingleSave();

    static bool IsOpen();
};

}  // namespace Korvane::Vardelle
