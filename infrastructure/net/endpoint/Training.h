/*
 * Holds the constant paths of a run's steps and builds the resume path, which alone carries the
 * run's id in the URL.
 */
#pragma once

#include <string>

#include "infrastructure/net/endpoint/PathText.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {

// Game-server paths of training runs.
class Training {
public:
    Training() = delete;

    static inline const std::string List = "/training/list";
    static inline const std::string Start = "/training/start";
    static inline const std::string SaveProgress = "/training/progress";
    static inline const std::string Retire = "/training/retire";
    static inline const std::string Finish = "/training/finish";

    // Id "45" gives "/training/resume/45"; an id holding "/" or ".." throws from PathSegment
    // instead of reaching another path.
    static std::string Resume(const std::string& trainingid) {
        return "/training/resume/" + PathSegment(trainingid);
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
