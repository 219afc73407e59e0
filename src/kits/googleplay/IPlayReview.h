/*
 * Interface for the store's review dialog in two steps: a request yields an error and a token, and
 * that token is then passed to the launch.
 */
#pragma once

#include <string>

#include "kits/Answer.h"

namespace Kits {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };

class IPlayReview {
public:
    struct Request {
        ReviewError error = ReviewError::NoError;
        /// Good for one launch.
        std::string token;
    };

    virtual ~IPlayReview() = default;

    virtual Answer<Request> RequestReviewFlow() = 0;
    virtual Answer<ReviewError> LaunchReviewFlow(const std::string& token) = 0;
};

}  // namespace Kits
