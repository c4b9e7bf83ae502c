/*
 * Tells apart the kinds of number that can be dragged.
 */
#pragma once

enum class ObjectType { Block, Weight, Water };
